/*
 * Checks the tutorial menu in three roles: the timed steps of mission 0, the hint panels raised by
 * trigger volumes, and the buttons that dismiss those panels. A volume entered by the hero shows a
 * panel and locks the input; the panel's button hides it, may perform the taught action, and frees
 * the hero. Tests that loop over cases rebuild the whole mission on each pass, so the menu, hero
 * and controls pointers refer to new objects every time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "packages/character/CharacterMotor.h"
#include "packages/character/LockOn.h"
#include "tests/game/tutorials/TutorialFixture.h"

namespace kage::testing {
namespace {

// ---- The step sequence of mission 0 ------------------------------------------------------

TEST_F(TutorialTest, MissionZeroLeafsThroughItsStepsThenEndsForGood) {
    BuildMission(0);
    ASSERT_TRUE(menu->gameObject().activeSelf());
    StartGame();
    // The first step comes one second after the start: still hidden at 0.9, shown at 1.1.
    Seconds(0.9f);
    EXPECT_FALSE(Step(0).activeSelf()) << "the first step waits delayInTutorial";
    Seconds(0.2f);
    ASSERT_TRUE(Step(0).activeSelf());
    EXPECT_FALSE(ui->joystickButton->activeSelf()) << "mission 0 starts without the joystick";

    // step, what its button shows at once, and the next step half a delay later
    struct Press {
        int step;
        bool joystick, arrow;
    };
    // The joystick appears with the first press and stays; the arrow joins it with the second. The
    // third and last step is left out because no step follows it.
    const std::vector<Press> presses = {{0, true, false}, {1, true, true}};
    for (const Press& p : presses) {
        SCOPED_TRACE(p.step);
        menu->OnClick_PlayedTutorial();
        EXPECT_FALSE(Step(p.step).activeSelf());
        EXPECT_EQ(ui->joystickButton->activeSelf(), p.joystick);
        EXPECT_EQ(arrow->activeSelf(), p.arrow);
        // Between steps the wait is half as long as before the first one, so the next step is
        // hidden at 0.4 and shown at 0.6.
        Seconds(0.4f);
        EXPECT_FALSE(Step(p.step + 1).activeSelf());
        Seconds(0.2f);
        EXPECT_TRUE(Step(p.step + 1).activeSelf());
    }

    EXPECT_FALSE(Debug::Contains("Tutorial Completed"));
    menu->OnClick_PlayedTutorial();
    EXPECT_TRUE(Debug::Contains("Tutorial Completed"));
    // The sequence is already past its last step here. The three seconds that follow are longer
    // than either delay, so a step restarted by this press would be seen.
    menu->OnClick_PlayedTutorial();  // a stray second press
    Seconds(3);
    for (int i = 0; i < kSteps; ++i) EXPECT_FALSE(Step(i).activeSelf()) << "step " << i;
}

TEST_F(TutorialTest, TheMenuShowsInMissionsZeroOneAndThreeAndTheStepsOnlyInZero) {
    struct Case {
        int mode, mission;
        bool menuShown, stepsRun;
    };
    // Mission 0 appears in both modes: the menu shows in mode 1 and stays off in mode 2, so the
    // mission number alone does not decide.
    const std::vector<Case> cases = {
        {1, 0, true, true}, {1, 1, true, false}, {1, 2, false, false},
        {1, 3, true, false}, {1, 4, false, false}, {2, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " mission " + std::to_string(c.mission));
        // The static state is restored around whole tests, not between passes of a loop. Each pass
        // therefore destroys the old scene and then drops the start listeners, before BuildMission
        // makes new ones; a leftover listener would answer the next StartGame on behalf of a scene
        // that is gone.
        Runtime::Reset();
        HudMenuManager::onGameStart.RemoveAll();
        BuildMission(c.mission, c.mode);
        EXPECT_EQ(menu->gameObject().activeSelf(), c.menuShown);
        StartGame();
        // Past the one-second delay, so a hidden first step means that the steps do not run in
        // this case.
        Seconds(1.5f);
        EXPECT_EQ(Step(0).activeSelf(), c.stepsRun);
    }
}

// ---- Trigger volumes ---------------------------------------------------------------------

TEST_F(TutorialTest, EachVolumeRaisesItsPanelWithTheInputLockedOnce) {
    struct Case {
        TutorialTriggerType type;
        std::string panel;  // "" when nothing shows
        bool locks, fires;
    };
    // The LockOnEnemy volume raises lockOnTutorial, not lockOnEnemyTutorial, which comes up later
    // from the equip button. EnemyTrigger ignores the hero and stays active for an enemy.
    const std::vector<Case> cases = {
        {TutorialTriggerType::Crouch, "crouchTutorial", true, true},
        {TutorialTriggerType::LockOnEnemy, "lockOnTutorial", true, true},
        {TutorialTriggerType::LockOnLevel02, "equipWeaponTutorial", true, true},
        {TutorialTriggerType::EnemyTrigger, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Runtime::Reset();
        HudMenuManager::onGameStart.RemoveAll();
        BuildMission(1);
        StartGame();
        TutorialTrigger& volume = Volume(c.type);
        Ref<GameObject> object = volume.gameObject();
        HeroTo({10, 0, 10});
        // Raw pointers are enough because the list is rebuilt in each pass, after the reset that
        // destroys the old panels.
        const std::vector<std::pair<std::string, GameObject*>> panels = {
            {"crouchTutorial", menu->crouchTutorial.get()},
            {"lockOnTutorial", menu->lockOnTutorial.get()},
            {"equipWeaponTutorial", menu->equipWeaponTutorial.get()}};
        // Compares every listed panel with the expected name, so a volume that raises a second
        // panel fails; an empty name requires all of them to stay hidden.
        for (const auto& [name, panel] : panels) EXPECT_EQ(panel->activeSelf(), c.panel == name) << name;
        EXPECT_EQ(Input().lockAll(), c.locks);
        EXPECT_EQ(object->activeSelf(), !c.fires);
    }
}

TEST_F(TutorialTest, EnemiesSetOffOnlyEnemyVolumes) {
    // A fighter touches volumes with its own tagged collider, or only with its hit boxes (the
    // mission templates' fighters have no other collider).
    for (const bool hitBoxesOnly : {false, true}) {
        SCOPED_TRACE(hitBoxesOnly ? "hit boxes only" : "tagged collider");
        Runtime::Reset();
        HudMenuManager::onGameStart.RemoveAll();
        BuildMission(1);
        StartGame();
        Ref<GameObject> crouch = Volume(TutorialTriggerType::Crouch, {10, 0, 10}).gameObject();
        // The boxes are 3 wide, so along x they cover 8.5 to 11.5 and -11.5 to -8.5. The enemy can
        // touch only one volume at a time.
        Ref<GameObject> enemyVolume = Volume(TutorialTriggerType::EnemyTrigger, {-10, 0, 10}).gameObject();
        GameObject& enemy = Enemy("enemy", {10, 0, 10});
        // Set before the first frame with the enemy in the scene, so in the second pass the tagged
        // collider never takes part in a contact.
        enemy.GetComponent<CapsuleCollider>()->SetEnabled(!hitBoxesOnly);
        Frames(3);
        EXPECT_TRUE(crouch->activeSelf());
        EXPECT_FALSE(menu->crouchTutorial->activeSelf());
        EXPECT_FALSE(Input().lockAll());
        enemy.transform().SetPosition({-10, 0, 10});
        Frames(3);
        EXPECT_FALSE(enemyVolume->activeSelf());
    }
}

// ---- Hint panels and their buttons ------------------------------------------------------

TEST_F(TutorialTest, EachHintButtonHidesItsPanelTeachesAndFreesTheHero) {
    using Menu = TutorialMenuManager;
    // The panel, press and taught fields are functions of the menu or hero because both are
    // rebuilt in each pass; a reference stored in the table would point at no current object.
    struct Case {
        std::string name;
        std::function<Ref<GameObject>(Menu&)> panel;
        std::function<void(Menu&)> press;
        std::function<bool(GameObject&)> taught;  // empty when the button only frees the hero
    };
    const std::vector<Case> cases = {
        {"crouch", [](Menu& m) { return m.crouchTutorial; }, [](Menu& m) { m.OnClick_PressCrouchButton(); },
         [](GameObject& h) { return h.GetComponent<CharacterMotor>()->crouched(); }},
        {"lock on", [](Menu& m) { return m.lockOnTutorial; }, [](Menu& m) { m.OnClick_PressLockOnButton(); },
         [](GameObject& h) { return h.GetComponent<LockOn>()->target() != nullptr; }},
        {"enemy lock", [](Menu& m) { return m.lockOnEnemyTutorial; }, [](Menu& m) { m.OnClick_PressEnemyLock(); },
         {}},
        {"bow aim", [](Menu& m) { return m.bowAimTutorial; }, [](Menu& m) { m.OnClick_PressBowZoom(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        HudMenuManager::onGameStart.RemoveAll();
        BuildMission(1);
        StartGame();
        // Gives the lock-on button a target to find; the other cases run with the same enemy
        // present.
        Enemy("enemy", {0, 0, 6});
        Frames(2);
        GameObject& panel = *c.panel(*menu);
        panel.SetActive(true);
        // Both locks are set by hand, so each button has to release both, whichever of them its
        // lesson uses.
        Input().LockAllInput(true);
        Input().LockBasicInput(true);
        c.press(*menu);
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_FALSE(Input().lockAll());
        EXPECT_FALSE(Input().lockBasic());
        // An empty std::function tests false, and calling it would throw.
        if (c.taught) {
            EXPECT_TRUE(c.taught(*hero));
        }
    }
}

// Follows the lesson over its two panels. The equip button hides the first panel but keeps the
// lock, the second panel follows a second later, and only its button frees the hero.
TEST_F(TutorialTest, TheEquipLessonKeepsTheHeroLockedUntilTheEnemyLockPanel) {
    BuildMission(1);
    StartGame();
    Volume(TutorialTriggerType::LockOnLevel02);
    HeroTo({10, 0, 10});
    ASSERT_TRUE(menu->equipWeaponTutorial->activeSelf());
    menu->OnClick_PressEquipClub();
    EXPECT_FALSE(menu->equipWeaponTutorial->activeSelf());
    EXPECT_EQ(Items().equipped(0), nullptr) << "the button equips nothing itself";
    // Brackets that second: no panel at 0.9, shown at 1.1. The lock is checked on both sides,
    // since the hero could otherwise walk off in the gap.
    Seconds(0.9f);
    EXPECT_FALSE(menu->lockOnEnemyTutorial->activeSelf());
    EXPECT_TRUE(Input().lockAll());
    Seconds(0.2f);
    ASSERT_TRUE(menu->lockOnEnemyTutorial->activeSelf());
    EXPECT_TRUE(Input().lockAll());
    menu->OnClick_PressEnemyLock();
    EXPECT_FALSE(Input().lockAll());
}

}  // namespace
}  // namespace kage::testing
