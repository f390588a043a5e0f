/*
 * Plays the lock-on and bow lessons in a built mission and checks what is shown and locked at each
 * moment. In the lock-on tests a hero or an enemy enters a trigger volume, and a second later the
 * cut scene's ending puts the hero at a new spot with the controls back. In the bow tests a panel
 * comes up two seconds after the start and holds basic input until its button is pressed. Waits
 * are chosen just short of and just past each delay, so both a lesson that is early and one that
 * is late fail.
 */
#include <gtest/gtest.h>

#include "game/tutorials/BowTutorial.h"
#include "game/tutorials/LockOnTutorial.h"
#include "packages/character/CharacterMotor.h"
#include "tests/game/tutorials/TutorialFixture.h"

namespace kage::testing {
namespace {

// Mission 1's lock-on lesson: the spot, the cut-scene rig, the hidden enemy, the colliders
// that close the way back, and where the hero stands afterwards.
class LockOnLessonTest : public TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        BuildMission(1);
        GameObject& fade = GameObject::Create("fadeImage");
        fade.SetActive(false);
        hud().fadeImage = fade;
        camera = &GameObject::Create("camera");
        // The lesson is handed neither a player nor a camera; the first test checks that it found
        // the hero and this camera itself.
        hud().playerSpawnerMenuManager->currentMainCamera = *camera;
        GameObject& lessonObject = GameObject::Create("lockOnTutorial");
        lesson = &lessonObject.AddComponent<LockOnTutorial>();
        lesson->cutScene = Hidden("cutScene");
        lesson->arrow = Hidden("arrow");
        lesson->particle = Hidden("particle");
        lesson->enemy = Hidden("enemy");
        lesson->extraColliders = Hidden("extraColliders");
        GameObject& spot = GameObject::Create("playerNewPos");
        // The spot has no parent, so this is also the world position that ExpectAtNewPos compares
        // with.
        spot.transform().localPosition = {-5, 0, 3};
        lesson->playerNewPos = spot.transform();
        StartGame();
    }
    [[nodiscard]] HudMenuManager& hud() const { return *HudMenuManager::instance; }
    [[nodiscard]] bool FadeShown() const { return hud().fadeImage->activeSelf(); }
    // What shows of the lesson: hero, camera, rig, particle, arrow, enemy, colliders, controls.
    [[nodiscard]] std::vector<bool> Shown() const {
        return {hero->activeSelf(),         camera->activeSelf(),         lesson->cutScene->activeSelf(),
                lesson->particle->activeSelf(), lesson->arrow->activeSelf(), lesson->enemy->activeSelf(),
                lesson->extraColliders->activeSelf(), ui->touchControls->activeSelf()};
    }
    // Compares x and z only, within 0.05, and leaves the height to the character's physics.
    void ExpectAtNewPos() const {
        EXPECT_NEAR(hero->transform().position().x, -5, 0.05f);
        EXPECT_NEAR(hero->transform().position().z, 3, 0.05f);
    }
    LockOnTutorial* lesson = nullptr;
    GameObject* camera = nullptr;
};

TEST_F(LockOnLessonTest, TheSpotIsMarkedAtTheStartAndTheCutSceneLastsOneSecond) {
    EXPECT_EQ(lesson->player.get(), hero);
    EXPECT_EQ(lesson->playerCamera.get(), camera);
    // Particle and arrow were created switched off, so seeing them here means the lesson turned
    // them on.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, true, true, false, false, true}));

    Ref<GameObject> volume = Volume(TutorialTriggerType::LockOnLevel).gameObject();
    HeroTo({10, 0, 10});
    EXPECT_FALSE(volume->activeSelf());
    EXPECT_TRUE(Input().lockAll());
    EXPECT_TRUE(FadeShown());
    // During the cut scene only the rig and the enemy show; hero, camera, markers and touch
    // controls are off, and the colliders wait for the end.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false, false, true, false, false}));

    // Switched off by hand so that the last check can tell a second fade from the one that opened
    // the cut scene.
    hud().fadeImage->SetActive(false);
    // HeroTo has already run three frames of the second, so 0.85 leaves room for them. The next
    // wait brings the total to at least 1.05, past the end.
    Seconds(0.85f);
    EXPECT_TRUE(lesson->cutScene->activeSelf()) << "still within the second";
    Seconds(0.2f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false, false, true, true, true}));
    ExpectAtNewPos();
    EXPECT_FALSE(Input().lockAll());
    EXPECT_TRUE(FadeShown()) << "the fade covers the way back";
}

TEST_F(LockOnLessonTest, AnEnemyReachingItsVolumeEndsTheCutSceneAgain) {
    Volume(TutorialTriggerType::LockOnLevel);
    HeroTo({10, 0, 10});
    // Lets the first cut scene finish, so that the volume below acts on a completed lesson.
    Seconds(1.2f);
    Volume(TutorialTriggerType::EnemyTrigger, {20, 0, -20});
    // Position, controls and lock are all put back to an unfinished state. The checks at the end
    // can then hold only if the enemy's volume ran the ending a second time.
    hero->transform().SetPosition({0, 0, 0});
    ui->ShowTouchControls(false);
    Input().LockAllInput(true);
    Enemy("walker", {20, 0, -20});
    Frames(3);
    Seconds(0.8f);
    EXPECT_TRUE(Input().lockAll()) << "a second passes first";
    Seconds(0.3f);
    ExpectAtNewPos();
    EXPECT_TRUE(ui->touchControls->activeSelf());
    EXPECT_FALSE(Input().lockAll());
}

// The stranger has the player's tag, a collider and a motor but no CharacterInput. The volume must
// not be used up by it, or the real hero would find no lesson there.
TEST_F(LockOnLessonTest, AHeroWithoutInputLeavesTheCutSceneVolumeArmed) {
    Ref<GameObject> volume = Volume(TutorialTriggerType::LockOnLevel).gameObject();
    GameObject& stranger = GameObject::Create("stranger");
    stranger.tag = "Player";
    stranger.AddComponent<CapsuleCollider>();
    stranger.AddComponent<CharacterMotor>();
    stranger.transform().SetPosition({10, 0, 10});
    Frames(3);
    EXPECT_TRUE(volume->activeSelf());
    EXPECT_FALSE(lesson->cutScene->activeSelf());
    EXPECT_FALSE(FadeShown());
}

// ---- The bow lesson ----------------------------------------------------------------------

TEST_F(TutorialTest, TheBowLessonLocksOnlyMovementUntilItsButton) {
    BuildMission(3);
    GameObject::Create("bowTutorial").AddComponent<BowTutorial>();
    StartGame();
    // Brackets the two-second delay: hidden after 1.9, shown after 2.1.
    Seconds(1.9f);
    EXPECT_FALSE(menu->bowAimTutorial->activeSelf());
    Seconds(0.2f);
    ASSERT_TRUE(menu->bowAimTutorial->activeSelf());
    EXPECT_TRUE(Input().lockBasic());
    EXPECT_FALSE(Input().lockAll());
    menu->OnClick_PressBowZoom();
    EXPECT_FALSE(menu->bowAimTutorial->activeSelf());
    EXPECT_FALSE(Input().lockBasic());
}

TEST_F(TutorialTest, WhereTheMenuIsOffTheBowLessonBringsItUp) {
    BuildMission(4);  // the controls leave the tutorial menu off here
    ASSERT_FALSE(menu->gameObject().activeSelf());
    GameObject::Create("bowTutorial").AddComponent<BowTutorial>();
    StartGame();
    Seconds(2.1f);
    EXPECT_TRUE(menu->gameObject().activeSelf());
    EXPECT_TRUE(menu->bowAimTutorial->activeInHierarchy());
    EXPECT_TRUE(Input().lockBasic());
    menu->OnClick_PressBowZoom();
    EXPECT_FALSE(Input().lockBasic());
}

TEST_F(TutorialTest, WithoutATutorialMenuTheBowLessonLeavesTheHeroFree) {
    BuildMission(4);
    // Only the controls' link to the menu is cut; the menu object still exists, so its panel can
    // be checked. With no panel there is no button to lift the lock, so the lesson must not set
    // one.
    ui->tutorialMenu = Ref<GameObject>();
    GameObject::Create("bowTutorial").AddComponent<BowTutorial>();
    StartGame();
    Seconds(2.5f);
    EXPECT_FALSE(menu->bowAimTutorial->activeInHierarchy());
    EXPECT_FALSE(Input().lockBasic());
}

}  // namespace
}  // namespace kage::testing
