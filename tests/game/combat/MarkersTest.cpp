/*
 * Checks the signs that guide the player to fighters, and the volume that wakes a sleeping one. A
 * MiniMapActivator registers its character with EnemyManager on its first start and brings up the
 * minimap marker shortly after HudMenuManager starts play. LockOnIndicator follows the hero's
 * LockOn and shows a mark on the current target, and vActiveEnemyFromStealth hands its detection
 * values to an AIController and then switches itself off. Much of this depends on when an object
 * is first active, so the helpers configure objects before they start and the tests step frames
 * between changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/DeathHandler.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/LockOnIndicator.h"
#include "game/combat/MiniMapActivator.h"
#include "game/combat/vActiveEnemyFromStealth.h"
#include "game/missions/HudMenuManager.h"
#include "game/profile/Constants.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/character/HealthController.h"
#include "packages/character/LockOn.h"
#include "packages/minimap/MiniMap.h"
#include "packages/minimap/MiniMapItem.h"
#include "tests/packages/character/FighterFixture.h"
#include "tests/packages/character/HeroFixture.h"

namespace kage::testing {
namespace {

using NPCType = MiniMapActivator::NPCType;

class MiniMapActivatorTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registry, HUD and minimap are made before any character, so they exist by the time an
        // activator starts.
        registry = &GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
        hud = &GameObject::Create("HudMenuManager").AddComponent<HudMenuManager>();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>(Rect{0, 0, 1280, 720});
        canvas.AddComponent<Canvas>();
        MiniMap::Build(canvas, {1060, 20, 200, 200});
    }
    // A character with its minimap item and marker, made inactive so its settings come first.
    static MiniMapActivator& Character(const std::string& name, NPCType type, bool active = true) {
        GameObject& o = GameObject::Create(name);
        o.SetActive(false);
        o.AddComponent<MiniMapItem>();
        o.AddComponent<MiniMapActivator>().npcType = type;
        o.SetActive(active);
        return *o.GetComponent<MiniMapActivator>();
    }
    [[nodiscard]] std::vector<std::string> Names(const std::vector<Ref<GameObject>>& list) const {
        std::vector<std::string> names;
        // An entry that no longer holds an object is written as "gone", so a stale one fails the
        // comparison by name.
        for (const auto& o : list) names.push_back(o ? o->name : "gone");
        return names;
    }
    EnemyManager* registry = nullptr;
    HudMenuManager* hud = nullptr;
};

TEST_F(MiniMapActivatorTest, OnlyTheFirstCampaignRegistersEnemiesAndCompanions) {
    for (int mode : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        PlayerPrefsManager::SetMode(mode);
        // The registry lives on through the loop, so entries of the turn before have to be cleared
        // by hand.
        registry->currentEnemies.clear();
        registry->currentCompanion.clear();
        Character("bandit", NPCType::Enemy);
        Character("friend", NPCType::Companion);
        Character("horse", NPCType::Horse);
        Character("flag", NPCType::Waypoint);
        Frames(1);
        using Names_ = std::vector<std::string>;
        // In mode 1 each list takes its own kind; the horse and the waypoint enter neither list in
        // any of the five modes.
        EXPECT_EQ(Names(registry->currentEnemies), mode == 1 ? Names_{"bandit"} : Names_{});
        EXPECT_EQ(Names(registry->currentCompanion), mode == 1 ? Names_{"friend"} : Names_{});
        for (const char* name : {"bandit", "friend", "horse", "flag"})
            Destroy(*GameObject::Find(name));
        // The frame lets the destruction take effect, so the next turn starts without characters
        // of the same names.
        Frames(1);
    }
}

TEST_F(MiniMapActivatorTest, RegistrationHappensOnceWhenTheObjectFirstStarts) {
    PlayerPrefsManager::SetMode(1);
    MiniMapActivator& early = Character("early", NPCType::Enemy);
    MiniMapActivator& late = Character("late", NPCType::Enemy, false);  // inside a later level part
    Frames(1);
    EXPECT_EQ(Names(registry->currentEnemies), (std::vector<std::string>{"early"}));
    // Switching off and on is no new start for "early", so it gains no second entry. "late" starts
    // for the first time only when it is switched on below, and so lands behind it in the list.
    early.gameObject().SetActive(false);
    Frames(1);
    early.gameObject().SetActive(true);
    Frames(1);
    late.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(Names(registry->currentEnemies), (std::vector<std::string>{"early", "late"}));
}

TEST_F(MiniMapActivatorTest, MarkersComeUpAMomentAfterPlayStartsAndHideOnRequest) {
    MiniMapActivator& enemy = Character("bandit", NPCType::Enemy);
    MiniMapActivator& horse = Character("horse", NPCType::Horse);
    MiniMapActivator& away = Character("away", NPCType::Companion);
    away.gameObject().SetActive(false);  // not listening when play starts
    Frames(1);
    hud->OnClick_StartGame();
    EXPECT_TRUE(Constants::isGameStarted);
    // The two waits bracket the delay: no marker at 0.15 s after play starts, markers in place at
    // 0.25 s.
    Seconds(0.15f);
    EXPECT_EQ(enemy.miniMap->marker(), nullptr);
    Seconds(0.1f);
    ASSERT_NE(enemy.miniMap->marker(), nullptr);
    ASSERT_NE(horse.miniMap->marker(), nullptr);
    EXPECT_TRUE(enemy.miniMap->marker()->activeSelf());
    const MiniMap& map = *FindObjectOfType<MiniMap>();
    // The enemy's item has type 1, while the horse's marker takes the map's colour at index 2. The
    // companion was off when play started and the signal is not repeated for it, so it has no
    // marker at all.
    EXPECT_EQ(enemy.miniMap->type, 1);
    EXPECT_NE(enemy.miniMap->marker()->GetComponent<Image>()->color,
              horse.miniMap->marker()->GetComponent<Image>()->color);
    EXPECT_EQ(horse.miniMap->marker()->GetComponent<Image>()->color, map.markerColours[2]);
    EXPECT_EQ(away.miniMap->marker(), nullptr);

    // Hiding switches the marker off but keeps the object, which is why it can still be asked for
    // its state; other markers are left alone.
    enemy.HideFromMap();
    EXPECT_FALSE(enemy.miniMap->marker()->activeSelf());
    EXPECT_TRUE(horse.miniMap->marker()->activeSelf());
}

TEST_F(MiniMapActivatorTest, AFightersDeathTakesItsMarkerOffTheMapAtOnce) {
    for (DeathHandler::Kind kind : {DeathHandler::Kind::Enemy, DeathHandler::Kind::Companion}) {
        const bool enemy = kind == DeathHandler::Kind::Enemy;
        SCOPED_TRACE(enemy ? "enemy" : "companion");
        MiniMapActivator& fighter = Character(enemy ? "bandit" : "monk", enemy ? NPCType::Enemy : NPCType::Companion);
        GameObject& body = fighter.gameObject();
        auto& health = body.AddComponent<HealthController>();
        body.AddComponent<DeathHandler>().kind = kind;
        Frames(1);
        hud->OnClick_StartGame();
        // Half a second is well past the moment when markers appear, so the fighter has a visible
        // one to lose.
        Seconds(0.5f);
        ASSERT_NE(fighter.miniMap->marker(), nullptr);
        ASSERT_TRUE(fighter.miniMap->marker()->activeSelf());
        // No frame runs between the kill and the check, so the marker has to be hidden by the
        // death itself and not by a later update or the removal of the body.
        health.Kill();
        EXPECT_FALSE(fighter.miniMap->marker()->activeSelf()) << "a body is no target to look for";
    }
}

class LockOnIndicatorTest : public HeroTest {
  protected:
    static LockOnIndicator& Target(const std::string& name, Vector3 at) {
        GameObject& o = Dummy(name, at).gameObject();
        auto& mark = o.AddComponent<LockOnIndicator>();
        mark.indicator = o.CreateChild("indicator");
        // The mark starts off, so it can be on only because something showed it.
        mark.indicator->SetActive(false);
        return mark;
    }
};

TEST_F(LockOnIndicatorTest, TheLockedTargetAloneShowsItsIndicator) {
    Ground();
    GameObject& hero = Hero();
    LockOn& lockOn = *hero.GetComponent<LockOn>();
    // Connected before the targets exist: the indicators made below are still reached, because the
    // link is to the LockOn and not to a list of targets.
    LockOnIndicator::Follow(lockOn);
    LockOnIndicator& ahead = Target("ahead", {0, 0, 8});
    LockOnIndicator& right = Target("right", {5, 0, 5});
    Frames(2);
    const auto shown = [&] {
        return std::pair{ahead.indicator->activeSelf(), right.indicator->activeSelf()};
    };
    // Measured from the origin, "right" is the nearer of the two, about 7.1 units against 8, but
    // it lies 45 degrees to the side. The first lock is expected to take the one straight ahead,
    // and Switch(+1) then moves to "right".
    ASSERT_TRUE(lockOn.Lock());
    EXPECT_EQ(shown(), std::pair(true, false));
    ASSERT_TRUE(lockOn.Switch(+1));
    EXPECT_EQ(shown(), std::pair(false, true));
    lockOn.Release();
    EXPECT_EQ(shown(), std::pair(false, false));

    ahead.ShowIndicator();
    // A delayed hide of 0.5 s: the mark is still on at 0.4 s and off at 0.6 s.
    ahead.HideIndicator(0.5f);
    Seconds(0.4f);
    EXPECT_TRUE(ahead.indicator->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(ahead.indicator->activeSelf());
    // Showing the mark has to cancel the hide still pending. Otherwise this timer would run out at
    // 0.5 s and put out the mark of a target locked again in the meantime, which the wait of 0.7 s
    // would reveal.
    ahead.HideIndicator(0.5f);
    ahead.ShowIndicator();  // a new lock keeps its mark
    Seconds(0.7f);
    EXPECT_TRUE(ahead.indicator->activeSelf());
}

class StealthTriggerTest : public FighterTest {
  protected:
    // The volume round a sleeping bandit, with the stealth values it hands over.
    vActiveEnemyFromStealth& Volume(AIController& ai) {
        GameObject& o = GameObject::Create("stealthVolume");
        // Off until the collider and all values are set, so nothing can enter a half-configured
        // volume.
        o.SetActive(false);
        o.transform().localPosition = ai.transform().position();
        auto& box = o.AddComponent<BoxCollider>();
        box.size = {6, 3, 6};
        box.isTrigger = true;
        auto& stealth = o.AddComponent<vActiveEnemyFromStealth>();
        stealth.characterAI = ai;
        stealth.stealthTrigger = GameObject::Create("stealthTrigger");
        stealth.fieldOfView = 140;
        stealth.maxDetectDistance = 9;
        stealth.minDetectDistance = 2;
        stealth.distanceToLostTarget = 12;
        o.SetActive(true);
        return stealth;
    }
};

TEST_F(StealthTriggerTest, TheHeroWalkingInWakesTheEnemyWithTheVolumesSettingsOnce) {
    BuildYard().SetActive(true);
    AIController& ai = Make(content::kBanditSwordTemplate, {0, 0, -10});
    // The bandit gets its first frame awake and is put to sleep afterwards, so Sleeping is the
    // state that a visitor finds.
    Frames(1);
    ai.SetSleeping(true);
    vActiveEnemyFromStealth& stealth = Volume(ai);
    Ref<GameObject> volume = stealth.gameObject();
    Ref<GameObject> marker = *stealth.stealthTrigger;
    GameObject& companion = StandIn({8, 0, -10}, "Companion");
    GameObject& hero = StandIn({-8, 0, -10});
    Frames(2);
    companion.transform().localPosition = {1, 0, -9};  // not the hero: nothing happens
    Frames(2);
    EXPECT_EQ(ai.state(), AIState::Sleeping);
    EXPECT_TRUE(volume->activeSelf());
    // Taken out again, so that the hero is alone in the volume when the enemy wakes.
    companion.transform().localPosition = {8, 0, -10};

    hero.transform().localPosition = {-1.5f, 0, -8};
    Frames(2);
    EXPECT_NE(ai.state(), AIState::Sleeping);
    // The four numbers are those set on the volume, now found in the enemy's own detection
    // settings; the volume is off by then, so a later entry cannot hand them over again.
    EXPECT_EQ(ai.detection.fieldOfView, 140.0f);
    EXPECT_EQ(ai.detection.maxDetectDistance, 9.0f);
    EXPECT_EQ(ai.detection.minDetectDistance, 2.0f);
    EXPECT_EQ(ai.detection.distanceToLostTarget, 12.0f);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(volume->activeSelf()) << "it fires once";
}

}  // namespace
}  // namespace kage::testing
