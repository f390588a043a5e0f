/*
 * Plays zombie nights on a small yard with two graves and checks the waves, the kill count, the
 * dawn and the reward. The fixture builds the yard, the HUD and the night in that order, because
 * the night is handed the HUD's level and must find everything in place when its object is
 * switched on. After Play, the helpers run frames until zombies stand, fell them, or push the
 * clock to its end. What the night did is read back from the manager, the popup text, the results
 * menu and the static Constants.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "game/combat/DamageManager.h"
#include "game/combat/EnemySpawner.h"
#include "game/combat/ZombieNightManager.h"
#include "game/missions/GameOverMenuManager.h"
#include "game/missions/GameplayInstruction.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/LevelManager.h"
#include "game/missions/PlayerSpawnerMenuManager.h"
#include "game/missions/TimeMenuManager.h"
#include "game/profile/Constants.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/character/HealthController.h"
#include "packages/tween/TweenText.h"
#include "packages/waypoints/WaypointMover.h"
#include "tests/engine/nav/NavFixture.h"
#include "tests/game/combat/WaveHud.h"

namespace kage::testing {
namespace {

using Prefs = PlayerPrefsManager;

// Both the level's time and the value Dawn writes to the clock: the clock counts seconds gone, so
// at 120 none are left.
constexpr float kNightSeconds = 120;
constexpr Vector3 kGraves[] = {{-16, 0, -6}, {16, 0, -6}};
constexpr Vector3 kSquare{0, 0, -14};

// A zombie cut down to what the night touches: a walker with its wave health.
void TestZombie(GameObject& root) {
    root.AddComponent<NavMeshAgent>();
    auto& mover = root.AddComponent<WaypointMover>();
    auto& wave = root.AddComponent<DamageManager>();
    wave.mavMove = mover;
    wave.increaseInTime = 0;
}

class ZombieNightManagerTest : public NavTest {
  protected:
    void SetUp() override { Build(5); }

    // Kept apart from SetUp so that NightByModeTest can build the same yard under another mode.
    // The mode is stored before the night exists, since the level must already be on or off before
    // Play is called.
    void Build(int mode) {
        NavTest::SetUp();
        Random::InitState(99);
        Prefs::SetMode(mode);
        Templates::Register("testZombie", TestZombie);
        BuildYard().SetActive(true);
        BuildHud();
        BuildNight();
    }

    void BuildHud() {
        const WaveHud parts = BuildWaveHud("ZombieMode", kNightSeconds);
        hud = parts.hud;
        level = parts.level;  // the night switches it on
        results = &parts.results->AddComponent<GameOverMenuManager>();
        results->resulTotalZombieKilledText =
            parts.results->CreateChild("resulTotalZombieKilledText").AddComponent<TweenText>();
        auto& spawner =
            GameObject::Create("PlayerSpawnerMenuManager").AddComponent<PlayerSpawnerMenuManager>();
        GameObject& hero = GameObject::Create("hero");
        heroHealth = &hero.AddComponent<HealthController>();
        spawner.currentPlayer = hero;
        hud->playerSpawnerMenuManager = spawner;
    }

    // Two graves, each with a path to the square.
    void BuildNight() {
        GameObject& o = GameObject::Create("ZombieNightManager");
        // The object stays off until the level, the templates and both graves are filled in, so
        // the night does not start on half a list.
        o.SetActive(false);
        night = &o.AddComponent<ZombieNightManager>();
        night->nightLevel = *level;
        night->zombieTemplates = {"testZombie"};
        night->wavesInNight = 3;
        night->zombiesInFirstWave = 2;
        for (const Vector3& at : kGraves) {
            // The size is read before the grave is added, giving grave0 with grave0Path and then
            // grave1 with grave1Path.
            GameObject& grave =
                GameObject::Create("grave" + std::to_string(night->spawnPoints.size()));
            grave.transform().localPosition = at;
            GameObject& path = GameObject::Create(grave.name + "Path");
            path.CreateChild("p0").transform().localPosition = at;
            path.CreateChild("p1").transform().localPosition = kSquare;
            grave.AddComponent<EnemySpawner>().pathManagers.emplace_back(
                path.AddComponent<PathManager>());
            night->spawnPoints.emplace_back(grave.transform());
        }
        o.SetActive(true);
        Frames(1);
    }

    void Play() { hud->OnClick_StartGame(); }

    // Runs until `count` zombies stand (at most `limit` seconds).
    void RunUntilStanding(size_t count, float limit = 30) {
        // Counts a frame as 1/60 s, so the default limit is about 1800 frames. The count must then
        // match exactly: one zombie too many fails as well as one too few.
        for (float t = 0; t < limit && night->livingZombies.size() < count; t += 1.0f / 60)
            Frames(1);
        ASSERT_EQ(night->livingZombies.size(), count);
    }
    // Every standing zombie falls as a hit kills it.
    void KillStanding() {
        // Walks a copy, because fallen zombies leave livingZombies and the loop must not depend on
        // when they do.
        const std::vector<Ref<GameObject>> standing = night->livingZombies;
        for (const Ref<GameObject>& z : standing) z->GetComponent<DamageManager>()->Dead();
        Frames(1);
    }
    [[nodiscard]] std::string Said() const { return hud->instructionPopup->instructionText->text; }
    void Dawn() const { hud->timeMenu->time = kNightSeconds; }  // the clock shows 00 : 00 next step

    GameObject* level = nullptr;
    HudMenuManager* hud = nullptr;
    GameOverMenuManager* results = nullptr;
    HealthController* heroHealth = nullptr;
    ZombieNightManager* night = nullptr;
};

class NightByModeTest : public ZombieNightManagerTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override { Build(GetParam()); }
};

TEST_P(NightByModeTest, OnlyInZombieModeIsTheNightsLevelSwitchedOnAndTheNightRisen) {
    const bool zombieMode = GetParam() == 5;
    EXPECT_EQ(level->activeSelf(), zombieMode);
    Play();
    // The first zombie rises at 3 s and the second is still to come at 4 s, so one stands.
    Seconds(4);
    EXPECT_EQ(night->livingZombies.size(), zombieMode ? 1u : 0u);
    EXPECT_EQ(night->waveCounter, zombieMode ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, NightByModeTest, ::testing::Values(5, 1, 4));

TEST_F(ZombieNightManagerTest, WavesRiseInTurnLargerEachTimeAndTheLastFallWinsWithTheNightsReward) {
    Play();
    EXPECT_EQ(Said(), "The dead rise: wave 1 of 3");
    Seconds(2.5f);
    EXPECT_TRUE(night->livingZombies.empty()) << "the first rises 3 s after the announcement";
    RunUntilStanding(2);
    EXPECT_EQ(night->livingZombies[0]->name, "testZombie1");
    EXPECT_EQ(night->livingZombies[1]->name, "testZombie2");
    EXPECT_TRUE(night->livingZombies[0]->GetComponent<WaypointMover>()->moving())
        << "sent along a path";
    KillStanding();
    Seconds(3.5f);
    EXPECT_EQ(night->waveCounter, 1) << "a rest before the next wave";
    RunUntilStanding(3);
    EXPECT_EQ(Said(), "The dead rise: wave 2 of 3");
    KillStanding();
    RunUntilStanding(4);
    EXPECT_EQ(Said(), "The last wave before dawn: 3 of 3");
    EXPECT_FALSE(Constants::isPlayerWin);
    KillStanding();

    // Waves of 2, 3 and 4 zombies make the 9 counted here, in the saved total and in the reward.
    EXPECT_EQ(night->zombiesKilled, 9);
    EXPECT_EQ(Prefs::GetZombieKilled(), 9);
    EXPECT_EQ(Said(), ZombieNightManager::kDawn);
    EXPECT_TRUE(Constants::isPlayerWin);
    EXPECT_TRUE(Constants::isZombieMode);
    EXPECT_FALSE(Constants::isLevelMode);
    EXPECT_EQ(results->RewardCash(), 9 * night->cashPerZombie);
    EXPECT_EQ(results->resulTotalZombieKilledText->endText,
              "You survived the night: 9 of the undead put to rest.");
    // With the frame run by KillStanding, 2.9 s falls just short of the 3 s wait and the further
    // 0.2 s passes it.
    Seconds(2.9f);
    EXPECT_FALSE(results->gameObject().activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(results->gameObject().activeSelf()) << "the results 3 s after the last fall";
}

TEST_F(ZombieNightManagerTest, AtDawnNoMoreRiseAndTheNightIsWonOnceTheStandingHaveFallen) {
    Play();
    RunUntilStanding(1);
    // Comes while one of the wave's two zombies is still to rise; the 8 s that follow would
    // otherwise be time enough for it.
    Dawn();
    Seconds(8);
    EXPECT_EQ(night->livingZombies.size(), 1u) << "the second of the wave never rises";
    EXPECT_EQ(hud->timeMenu->timerLabel->text, "00 : 00");
    EXPECT_FALSE(Constants::isPlayerWin);
    KillStanding();
    EXPECT_TRUE(Constants::isPlayerWin);
    EXPECT_TRUE(Constants::isZombieMode);
    EXPECT_EQ(results->RewardCash(), night->cashPerZombie);
    EXPECT_EQ(night->waveCounter, 1);
}

TEST_F(ZombieNightManagerTest, AFallenHeroSeesNoDawn) {
    night->wavesInNight = 1;
    Play();
    RunUntilStanding(2);
    // With a single wave, the two falls that follow would win the night; the hero has to die first
    // for this to show that they don't.
    heroHealth->Kill();
    KillStanding();
    Seconds(4);
    EXPECT_FALSE(Constants::isPlayerWin);
    EXPECT_FALSE(Constants::isZombieMode);
    EXPECT_NE(Said(), ZombieNightManager::kDawn);
}

TEST_F(ZombieNightManagerTest, AZombieGoneWithoutAFallCountsNoKillButHoldsNoWaveBack) {
    Play();
    RunUntilStanding(2);
    // Held before the other zombie falls, because the list may shrink and its indexes move.
    GameObject& lost = *night->livingZombies[0];
    night->livingZombies[1]->GetComponent<DamageManager>()->Dead();
    // Removed without Dead, so it must leave the list uncounted: one kill of two, and wave 2 still
    // comes with its 3.
    Destroy(lost);
    Frames(2);
    EXPECT_TRUE(night->livingZombies.empty());
    EXPECT_EQ(night->zombiesKilled, 1);
    RunUntilStanding(3);
    EXPECT_EQ(night->waveCounter, 2);
}

}  // namespace
}  // namespace kage::testing
