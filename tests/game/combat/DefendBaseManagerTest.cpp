/*
 * Plays the wave mode from the start button on, in a small walkable yard with four spawn points
 * and one gate. SetUp registers the enemy templates, then builds the HUD, the sound cues and the
 * wave manager; Play starts the level, Run steps frames and notes each newcomer in the manager's
 * enemy list, and KillAll reports deaths through DamageManager, which is what moves the manager on
 * to its next wave. The tests compare these notes with the manager's counters, the announcement,
 * the clock, the sound log and the debug log. The last suite breaks the setup in several ways and
 * expects a logged error while the game keeps running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLog.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/combat/DamageManager.h"
#include "game/combat/DefendBaseManager.h"
#include "game/combat/EnemyLastPoint.h"
#include "game/combat/EnemySpawner.h"
#include "game/combat/HitBody.h"
#include "game/missions/GameplayInstruction.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/LevelManager.h"
#include "game/missions/TimeMenuManager.h"
#include "game/profile/Constants.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/waypoints/WaypointMover.h"
#include "tests/engine/nav/NavFixture.h"
#include "tests/game/combat/WaveHud.h"

namespace kage::testing {
namespace {

// Serves both as the clip's name and as the key for counting its plays in SoundLog.
constexpr const char* kWaveClip = "nextWave";
constexpr float kLevelTime = 60;
// Every path ends here, and the gate test puts its trigger around this point.
constexpr Vector3 kGate{0, 0, -18};
// Four spawn points north of the gate, clear of the yard's pen.
constexpr Vector3 kSpawnPoints[] = {{-16, 0, -3}, {-4, 0, -3}, {6, 0, -3}, {17, 0, -3}};

// The test's templates by kind, as the wave manager's lists hold them.
const std::map<std::string, std::string> kKindOfTemplate = {
    {"walkerA", "Normal Enemy"}, {"walkerB", "Normal Enemy"},
    {"sprinter", "Running Enemy"}, {"brute", "Gaint Enemy"}};

// A wave enemy cut down to what the waves touch: a body with its hit body, a navigation agent,
// the waypoint mover and the enemy's health.
void WaveEnemy(GameObject& root, DefendBaseEnemyType type) {
    auto& capsule = root.AddComponent<CapsuleCollider>();
    capsule.radius = 0.35f;
    capsule.height = 1.8f;
    // Half the height, so the capsule stands with its lower end at the object's origin, on the
    // ground.
    capsule.center = {0, 0.9f, 0};
    root.AddComponent<HitBody>();
    root.AddComponent<NavMeshAgent>();
    auto& mover = root.AddComponent<WaypointMover>();
    mover.speed = 6;
    // No bars, animator or death template are set, so health and death have to work without them
    // in all these tests.
    auto& health = root.AddComponent<DamageManager>();
    health.enemyType = type;
    health.mavMove = mover;
}

class DefendBaseManagerTest : public NavTest {
  protected:
    void SetUp() override {
        NavTest::SetUp();
        // A fixed seed makes the draws repeatable; the checks that every template, point, path and
        // growth comes up would otherwise depend on luck.
        Random::InitState(1234);
        // Both logs are shared by the whole program, and the tests count their entries, so what an
        // earlier test left has to go first.
        Debug::ClearRecent();
        SoundLog::Clear();
        PlayerPrefsManager::SetMode(4);
        using T = DefendBaseEnemyType;
        for (const auto& [name, kind] : kKindOfTemplate) {
            const T type = kind == "Gaint Enemy"     ? T::GaintEnemy
                           : kind == "Running Enemy" ? T::RunningEnemy
                                                     : T::SimpleEnemy;
            // Captures the type by value, because the template is built long after this loop
            // variable is gone.
            Templates::Register(name, [type](GameObject& root) { WaveEnemy(root, type); });
        }
        // The yard comes before anything that spawns, since the agents need its walkable ground.
        BuildYard().SetActive(true);
        BuildHud();
        BuildCues();
        BuildWaves();
    }

    void BuildHud() {
        // The level is only its settings here.
        const WaveHud parts = BuildWaveHud("defendTheBase", kLevelTime);
        hud = parts.hud;
        results = parts.results;
    }

    static void BuildCues() {
        GameObject& o = GameObject::Create("AudioManager");
        o.SetActive(false);
        auto& cues = o.AddComponent<AudioManager>();
        cues.nextWaveSound = AudioClip{kWaveClip, 1.0f};
        cues.miscAudioSource = o.CreateChild("miscAudioSource").AddComponent<AudioSource>();
        o.SetActive(true);
    }

    // Each spawn point has two inactive paths to the gate, one round each side.
    void BuildWaves() {
        GameObject& o = GameObject::Create("DefendBaseManager");
        // Off until the template lists and spawn points are filled, so that the manager wakes up
        // to a complete setup.
        o.SetActive(false);
        waves = &o.AddComponent<DefendBaseManager>();
        // The lists hold template names and not objects, so each has to match a name registered in
        // SetUp.
        waves->normalEnemies = {"walkerA", "walkerB"};
        waves->runningEnemies = {"sprinter"};
        waves->gaintEnemies = {"brute"};
        int index = 0;
        for (const Vector3& at : kSpawnPoints) {
            GameObject& point = GameObject::Create("spawnPoint" + std::to_string(index));
            point.transform().localPosition = at;
            // Half a turn about the vertical makes the spawned enemies face south, towards the
            // gate.
            point.transform().localRotation = Quaternion::Euler(0, 180, 0);
            auto& spawner = point.AddComponent<EnemySpawner>();
            // Point 0 at x = -16 gets path0West starting at x = -19 and path0East at x = -13. The
            // draws test relies on these names to tell which point a path belongs to.
            for (float side : {-3.0f, 3.0f}) {
                GameObject& path = GameObject::Create("path" + std::to_string(index) +
                                                      (side < 0 ? "West" : "East"));
                // Paths wait switched off; the one drawn for an enemy has to be on afterwards,
                // which the draws test checks.
                path.SetActive(false);
                path.CreateChild("p0").transform().localPosition = {at.x + side, 0, -7};
                path.CreateChild("p1").transform().localPosition = kGate;
                spawner.pathManagers.emplace_back(path.AddComponent<PathManager>());
            }
            waves->enemySpawnPoints.emplace_back(point.transform());
            ++index;
        }
        o.SetActive(true);
    }

    // What was seen at the end of the frame in which the enemy joined the list. The enemy itself
    // may be destroyed later, but time, position and walking state stay as noted.
    struct Spawn {
        Ref<GameObject> enemy;
        double at = 0;  // game time of the spawn
        Vector3 position;
        bool walking = false;  // its mover was walking a path then
    };

    // Runs frames for `seconds`, noting every enemy that joins the wave list.
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame: 1/60 s gives 1.5, cut to 1. Without it a tiny
        // float error could turn a single frame into none.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            Frames(1);
            for (const Ref<GameObject>& e : waves->currenteEnemiesInWave) {
                // An enemy stays in the list for many frames but is noted once. Since `spawns`
                // keeps the dead as well, its size is the number of spawns in the whole test.
                if (std::none_of(spawns.begin(), spawns.end(),
                                 [&](const Spawn& s) { return s.enemy == e; }))
                    spawns.push_back({e, Time::time, e->transform().position(),
                                      e->GetComponent<WaypointMover>()->moving()});
            }
        }
    }
    // Runs until `count` enemies have spawned in all (at most `limit` seconds).
    void RunUntilSpawned(size_t count, float limit = 120) {
        // `count` is a total since the test began, not per wave, so callers add the spawns they
        // already have. Going frame by frame stops right after the spawn that completes it.
        for (float t = 0; t < limit && spawns.size() < count; t += 1.0f / 60) Run(1.0f / 60);
        ASSERT_GE(spawns.size(), count);
    }
    // Kills every enemy of the wave list the way a hit does, one each clock step.
    void KillAll() {
        // A copy, because each death takes its enemy out of the manager's own list while this loop
        // is still going through it.
        const std::vector<Ref<GameObject>> alive = waves->currenteEnemiesInWave;
        for (size_t i = 0; i < alive.size(); ++i) {
            // No wait before the first kill. Using Run for the pause also notes enemies that spawn
            // between two deaths.
            if (i > 0) Run(2.0f / 60);
            alive[i]->GetComponent<DamageManager>()->Dead();
        }
    }
    // Goes through the HUD's button handler, so the wave manager has to hear of the start by
    // itself and is not called directly.
    void Play() { hud->OnClick_StartGame(); }

    // A closed popup may still hold its old text, so that case gets a word of its own.
    [[nodiscard]] std::string Announced() const {
        const GameplayInstruction& popup = *hud->instructionPopup;
        return popup.gameObject().activeSelf() ? popup.instructionText->text : "(hidden)";
    }
    // Collects the log lines that name the kind drawn for a spawn, such as "Normal Enemy", for
    // comparison with the template that then appeared.
    [[nodiscard]] static std::vector<std::string> KindLines() {
        std::vector<std::string> kinds;
        for (const LogLine& line : Debug::Recent(Debug::kRingSize))
            if (line.text.find(" Enemy") != std::string::npos) kinds.push_back(line.text);
        return kinds;
    }

    HudMenuManager* hud = nullptr;
    GameObject* results = nullptr;
    DefendBaseManager* waves = nullptr;
    // Grows over the whole test and is not reset between waves.
    std::vector<Spawn> spawns;
};

TEST_F(DefendBaseManagerTest, NothingHappensBeforePlayAndWaveOneIsAnnouncedWithThreeEnemies) {
    Run(10);
    EXPECT_TRUE(spawns.empty());
    EXPECT_EQ(Announced(), "(hidden)");
    Play();
    // Read without a frame in between: the announcement has to come within the click itself.
    EXPECT_EQ(Announced(), "Intruders Wave 1");
    EXPECT_EQ(waves->enemiesInCurrentWave, 3);
    EXPECT_EQ(SoundLog::CountOf(kWaveClip), 0) << "the first wave has no cue";
    // Three spawns take at most 2 + 3 * 2 = 8 seconds, so a fourth would have time to show up in
    // 12.
    Run(12);
    EXPECT_EQ(spawns.size(), 3u);
    EXPECT_EQ(waves->waveCounter, 1);
}

TEST_F(DefendBaseManagerTest, EachWaveIsAnnouncedHasOneOrTwoMoreAndGivesTheClockItsFullTime) {
    Play();
    int size = 3;
    std::set<int> growths;
    for (int wave = 1; wave <= 8; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        EXPECT_EQ(Announced(), "Intruders Wave " + std::to_string(wave));
        EXPECT_EQ(SoundLog::CountOf(kWaveClip), wave - 1);
        ASSERT_EQ(waves->enemiesInCurrentWave, size);
        const size_t before = spawns.size();
        RunUntilSpawned(before + static_cast<size_t>(size));
        // Longer than the 2 seconds that can lie between two spawns, so one too many would be seen
        // here.
        Run(3);
        EXPECT_EQ(spawns.size(), before + static_cast<size_t>(size)) << "no more than the size";
        EXPECT_EQ(waves->currenteEnemiesInWave.size(), static_cast<size_t>(size));
        EXPECT_NE(hud->timeMenu->timerLabel->text, "01 : 00") << "the clock ran meanwhile";
        KillAll();
        // Every wave is killed off completely, so kills and spawns agree at the end of each round.
        EXPECT_EQ(waves->enemiesKilledCounter, static_cast<int>(spawns.size()));
        EXPECT_TRUE(waves->currenteEnemiesInWave.empty());
        // The last kill starts the next wave at once, so the counter, the new size and the
        // announcement checked at the top of the loop already belong to it.
        EXPECT_EQ(waves->waveCounter, wave + 1);
        const int growth = waves->enemiesInCurrentWave - size;
        EXPECT_TRUE(growth == 1 || growth == 2) << growth;
        growths.insert(growth);
        size = waves->enemiesInCurrentWave;
        // Full time again, with the last kill's 3 bonus seconds on top.
        EXPECT_NEAR(kLevelTime - hud->timeMenu->time, kLevelTime + 3, 1e-3);
    }
    EXPECT_EQ(growths, (std::set<int>{1, 2})) << "both growths come up in eight waves";
    EXPECT_FALSE(results->activeSelf()) << "the waves never end the mission";
}

TEST_F(DefendBaseManagerTest, SpawnsFollowTheDrawsOfKindTemplatePointAndPath) {
    // Enough draws for all four templates and all eight paths to come up with the fixed seed.
    waves->enemiesInWaveOne = 30;
    // The first gap is measured from the click, the later ones from the spawn before.
    double last = Time::time;
    Play();
    RunUntilSpawned(30);
    const std::vector<std::string> kinds = KindLines();
    ASSERT_EQ(kinds.size(), spawns.size());
    std::set<std::string> templates;
    std::set<int> points;
    std::set<std::string> paths;
    for (size_t i = 0; i < spawns.size(); ++i) {
        SCOPED_TRACE("spawn " + std::to_string(i));
        const Spawn& s = spawns[i];
        // Cuts the running number off: "walkerA_1" becomes "walkerA", the key into the table of
        // kinds.
        const std::string name = s.enemy->name.substr(0, s.enemy->name.rfind('_'));
        EXPECT_EQ(s.enemy->name, name + "_" + std::to_string(i + 1)) << "numbered in spawn order";
        EXPECT_EQ(kKindOfTemplate.at(name), kinds[i]) << "the template is of the kind drawn";
        templates.insert(name);
        const double gap = s.at - last;
        // Each spawn waits 1.5 to 2 seconds, the first one 2 more, so 3.5 to 4 after the click.
        // The extra 0.02 covers one frame of 1/60 s, the precision with which spawns are noted.
        EXPECT_GE(gap, (i == 0 ? 2.0 : 0.0) + 1.5 - 0.02);
        EXPECT_LE(gap, (i == 0 ? 2.0 : 0.0) + 2.0 + 0.02);
        last = s.at;
        int point = -1;
        // The points lie at least 10 apart, so no more than one can be within 0.5 of the enemy.
        for (int p = 0; p < 4; ++p)
            if (Vector3::FlatDistance(s.position, kSpawnPoints[p]) < 0.5f) point = p;
        ASSERT_GE(point, 0) << "it comes at a spawn point";
        points.insert(point);
        const auto& mover = *s.enemy->GetComponent<WaypointMover>();
        ASSERT_TRUE(mover.pathContainer);
        EXPECT_TRUE(s.walking);
        const std::string path = mover.pathContainer->gameObject().name;
        // A match at position 0 means the name starts with it: an enemy from point 2 may walk
        // path2West or path2East and nothing else.
        EXPECT_EQ(path.rfind("path" + std::to_string(point), 0), 0u) << path;
        EXPECT_TRUE(mover.pathContainer->gameObject().activeSelf()) << "the drawn path is on";
        paths.insert(path);
    }
    EXPECT_EQ(templates.size(), kKindOfTemplate.size()) << "every kind and template comes up";
    EXPECT_EQ(points.size(), 4u);
    EXPECT_EQ(paths.size(), 8u);
    // The last spawner's choice is the path its last enemy walks.
    const Spawn& lastSpawn = spawns.back();
    const Ref<PathManager>& walked = lastSpawn.enemy->GetComponent<WaypointMover>()->pathContainer;
    // Each path belongs to a single spawner, so exactly one spawner's last choice can be the path
    // of the last enemy. The comparison adds 0 or 1.
    int chosenBySomeone = 0;
    for (const Ref<Transform>& point : waves->enemySpawnPoints) {
        const auto& spawner = *point->gameObject().GetComponent<EnemySpawner>();
        ASSERT_GE(spawner.randValue, 0);
        chosenBySomeone += spawner.pathManagers[static_cast<size_t>(spawner.randValue)] == walked;
    }
    EXPECT_EQ(chosenBySomeone, 1);
}

TEST_F(DefendBaseManagerTest, KillingTheWaveBeforeItFinishedSpawningStartsTheNextAndTheOldRoutineGrowsToo) {
    Play();
    // One enemy of three is out; its death empties the list, and that is enough for the manager to
    // call the wave finished.
    RunUntilSpawned(1);
    KillAll();
    EXPECT_EQ(Announced(), "Intruders Wave 2");
    const int size = waves->enemiesInCurrentWave;
    ASSERT_GT(size, 3);
    // The first routine spawns on up to the new size beside the second one.
    Run(2.0f * static_cast<float>(size) + 6);
    // With a new size of 4 the old routine goes on from 1 to 4 and the new one spawns 4 more: 8 in
    // all, of which 7 live because the first was killed.
    EXPECT_EQ(spawns.size(), static_cast<size_t>(2 * size));
    EXPECT_EQ(waves->currenteEnemiesInWave.size(), static_cast<size_t>(2 * size - 1));
    EXPECT_EQ(waves->waveCounter, 2);
    EXPECT_EQ(waves->enemiesKilledCounter, 1);
}

TEST_F(DefendBaseManagerTest, AStrangerCountsNoKillButAnEmptyWaveStillMovesOn) {
    GameObject& stranger = GameObject::Create("placedByHand");
    Play();
    // The report takes nothing out, but the list is found empty afterwards, and that alone moves
    // the waves on.
    waves->EnemyKilled(stranger);  // nothing spawned yet: the list is empty
    EXPECT_EQ(waves->enemiesKilledCounter, 0);
    EXPECT_EQ(waves->waveCounter, 2);
    EXPECT_EQ(Announced(), "Intruders Wave 2");
    EXPECT_EQ(SoundLog::CountOf(kWaveClip), 1);
    RunUntilSpawned(1);
    waves->EnemyKilled(stranger);  // with wave enemies alive it changes nothing
    EXPECT_EQ(waves->enemiesKilledCounter, 0);
    EXPECT_EQ(waves->waveCounter, 2);
    // The wave number is not checked after these two: taking out the last living enemy, or
    // reporting on an empty list, starts another wave.
    waves->EnemyKilled(*spawns[0].enemy);
    waves->EnemyKilled(*spawns[0].enemy);  // a second report of the same enemy counts once
    EXPECT_EQ(waves->enemiesKilledCounter, 1);
}

TEST_F(DefendBaseManagerTest, ReactivationRestartsTheWaveCountOnlyAndAnInactiveManagerIgnoresPlay) {
    Play();
    // Two of the three are enough here: killing both empties the list and brings wave 2.
    RunUntilSpawned(2);
    KillAll();
    ASSERT_EQ(waves->waveCounter, 2);
    const int size = waves->enemiesInCurrentWave;
    waves->gameObject().SetActive(false);
    const size_t spawned = spawns.size();
    Run(10);
    EXPECT_EQ(spawns.size(), spawned) << "its routines ended with it";
    Play();
    // A running manager would have spawned within 4 seconds of play.
    Run(6);
    EXPECT_EQ(spawns.size(), spawned) << "switched off, it does not hear play";
    // Waking up sets the wave number back to 1, while the kills and the grown wave size carry
    // over.
    waves->gameObject().SetActive(true);
    EXPECT_EQ(waves->waveCounter, 1);
    EXPECT_EQ(waves->enemiesKilledCounter, 2);
    EXPECT_EQ(waves->enemiesInCurrentWave, size);
}

TEST_F(DefendBaseManagerTest, AnIntruderWalkingItsPathIntoTheGateLosesOneSecondLater) {
    GameObject& gate = GameObject::Create("EnemyLastPoint");
    // Raised by 1 so that the box, 3 high, reaches from -0.5 to 2.5 and takes in a walker's body;
    // in depth it spans z from -19 to -17, around the paths' end.
    gate.transform().localPosition = kGate + Vector3{0, 1, 0};
    auto& box = gate.AddComponent<BoxCollider>();
    box.size = {4, 3, 2};
    box.isTrigger = true;
    gate.AddComponent<EnemyLastPoint>();
    waves->enemiesInWaveOne = 1;
    Play();
    double reached = -1;
    // Allows 40 seconds. The one enemy comes within 4, and its way of under 30 units, measured in
    // straight lines, takes about 5 at speed 6.
    for (int i = 0; i < 60 * 40 && !results->activeSelf(); ++i) {
        Run(1.0f / 60);
        // Keeps the first moment at which the loss is recorded; the results must follow one second
        // later, give or take three frames.
        if (reached < 0 && !Constants::isPlayerWin && Constants::isLevelMode) reached = Time::time;
    }
    ASSERT_TRUE(results->activeSelf()) << "the intruder reached the gate";
    EXPECT_FALSE(Constants::isPlayerWin);
    EXPECT_NEAR(Time::time - reached, 1.0, 0.05);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_LT(Vector3::FlatDistance(spawns[0].enemy->transform().position(), kGate), 2.5f);
}

TEST_F(DefendBaseManagerTest, ATimedOutClockEndsNothingInThisMode) {
    // Shortened before play starts, so that the clock runs with 5 seconds; the 20 below go far
    // past its end.
    hud->currentlyActiveLevel->time = 5;
    Play();
    Run(20);
    EXPECT_EQ(hud->timeMenu->timerLabel->text, "00 : 00");
    EXPECT_FALSE(results->activeSelf());
    EXPECT_FALSE(Constants::isTimeOver);
    EXPECT_FALSE(spawns.empty()) << "the wave goes on";
}

// One way to break the setup: `what` becomes part of the test's name and so has to be letters and
// digits, `breakIt` is a plain function pointer that takes lambdas without captures, and `error`
// is a piece of the message expected in the log.
struct Misconfiguration {
    const char* what;
    void (*breakIt)(DefendBaseManager&);
    const char* error;
};

// Inherits the complete working scene, so each case differs from it by its one fault.
class MisconfiguredWavesTest : public DefendBaseManagerTest,
                               public ::testing::WithParamInterface<Misconfiguration> {};

TEST_P(MisconfiguredWavesTest, SaysWhatIsMissingAndKeepsRunning) {
    GetParam().breakIt(*waves);
    // Lets destroyed components disappear before play begins.
    Frames(1);
    Play();
    // Time for several spawn attempts, the first of which is due after 4 seconds at the latest.
    Run(12);
    EXPECT_TRUE(Debug::Contains(GetParam().error));
    EXPECT_EQ(waves->waveCounter, 1);
    EXPECT_EQ(Announced(), "Intruders Wave 1");
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, MisconfiguredWavesTest,
    ::testing::Values(
        Misconfiguration{"NoTemplates",
                         [](DefendBaseManager& w) {
                             // All three lists are emptied, so no kind that may be drawn has a
                             // template left.
                             w.normalEnemies.clear();
                             w.runningEnemies.clear();
                             w.gaintEnemies.clear();
                         },
                         "DefendBaseManager: no enemy template or spawn point to spawn from"},
        Misconfiguration{"NoSpawnPoints",
                         [](DefendBaseManager& w) { w.enemySpawnPoints.clear(); },
                         "DefendBaseManager: no enemy template or spawn point to spawn from"},
        Misconfiguration{"APointWithoutSpawner",
                         [](DefendBaseManager& w) {
                             // Every point loses its spawner, so the error comes whichever point
                             // is drawn.
                             for (auto& p : w.enemySpawnPoints)
                                 Destroy(*p->gameObject().GetComponent<EnemySpawner>());
                         },
                         "has no EnemySpawner"},
        Misconfiguration{"ASpawnerWithoutPaths",
                         [](DefendBaseManager& w) {
                             // The spawners stay but have no path to choose from, which is a
                             // different error from a missing spawner.
                             for (auto& p : w.enemySpawnPoints)
                                 p->gameObject().GetComponent<EnemySpawner>()->pathManagers.clear();
                         },
                         ": no path to send"},
        Misconfiguration{"AnUnknownTemplate",
                         [](DefendBaseManager& w) {
                             // All three lists get a name that was not registered, so the manager
                             // finds a template to draw and the failure comes later, when it is to
                             // be instantiated.
                             w.normalEnemies = w.runningEnemies = w.gaintEnemies = {"nobody"};
                         },
                         "Instantiate: no template named 'nobody'"}),
    [](const ::testing::TestParamInfo<Misconfiguration>& info) { return info.param.what; });

}  // namespace
}  // namespace kage::testing
