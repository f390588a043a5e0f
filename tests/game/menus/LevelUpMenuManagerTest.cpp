/*
 * Tests the level-up popup: what it shows on opening, what collecting pays, and what remains of
 * the hero model and its preview camera after closing. SetUp stores a known profile, registers a
 * camera template and sets the furnish callback before it loads the menus, so that the popup has
 * its parts and values from the start. The tests then work through the canvas controller and count
 * the cameras in the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/armory/DragMouseOrbit.h"
#include "game/menus/LevelUpMenuManager.h"
#include "tests/game/menus/ProfilePopupFixture.h"

namespace kage {
namespace {

using M = MenuNames;
using S = SubMenuNames;

constexpr const char* kCamera = "TestLevelUpCamera";

class LevelUpMenuManagerTest : public testing::ProfilePopupTest {
  protected:
    void SetUp() override {
        ProfilePopupTest::SetUp();
        // The assertions build on these values: the balance grows from 100 to 200 and 300, the
        // level text reads "3", and character[1] is the hero to show.
        PlayerPrefsManager::SetCash(100);
        PlayerPrefsManager::SetCurrentPlayerLevel(3);
        PlayerPrefsManager::SetCurrentlySelectedCharacter(1);
        Templates::Register(kCamera, [](GameObject& root) { root.AddComponent<DragMouseOrbit>(); });
        furnish = [](Scene&, CanvasHandler& canvas) { Furnish(canvas); };
        LoadMenus();
    }

    [[nodiscard]] static LevelUpMenuManager& LevelUp() {
        return Component<LevelUpMenuManager>(S::LEVEL_UP_POPUP);
    }
    static void Open() { Canvas().ShowSubMenu(S::LEVEL_UP_POPUP); }
    // The true argument includes inactive objects, so a camera that was merely switched off still
    // counts.
    [[nodiscard]] static std::vector<DragMouseOrbit*> Cameras() {
        return FindObjectsOfType<DragMouseOrbit>(true);
    }

  private:
    static void Furnish(CanvasHandler& canvas) {
        GameObject& popup = *canvas.subMenusList[static_cast<size_t>(S::LEVEL_UP_POPUP)];
        auto& levelUp = popup.AddComponent<LevelUpMenuManager>();
        levelUp.canvasHandler = canvas;
        levelUp.rewardText = Child(popup, "rewardText").AddComponent<Text>();
        levelUp.currentLevelText = Child(popup, "currentLevelText").AddComponent<Text>();
        // The stage is a sibling of the main menu screen and lies outside the popup, so hiding the
        // popup does not hide the heroes by itself.
        GameObject& stage = Child(*canvas.mainMenuScreen->parent(), "stage");
        for (int i = 0; i < 2; ++i)
            levelUp.character.emplace_back(Child(stage, "character_" + std::to_string(i), false));
        levelUp.characterCamera = kCamera;
        levelUp.characterCameraViewPos = Child(stage, "characterCameraViewPos");
    }
};

TEST_F(LevelUpMenuManagerTest, ShowsLevelRewardAndTheHeroThroughAFreshCamera) {
    Open();
    EXPECT_EQ(LevelUp().rewardText->text, "100");
    EXPECT_EQ(LevelUp().currentLevelText->text, "3");
    EXPECT_EQ(Purchases(), 1);
    EXPECT_TRUE(Shown(LevelUp().character[1]));
    EXPECT_FALSE(Shown(LevelUp().character[0]));
    ASSERT_EQ(Cameras().size(), 1u);
    EXPECT_EQ(Cameras().front()->targetToLook.get(),
              &LevelUp().characterCameraViewPos->transform());

    // Closing over the main menu keeps the first camera, so it is the reopening that has to
    // replace it. The count is taken a frame later, when the removal has gone through.
    Canvas().OnClick_CloseSubMenu();
    Open();
    Frames(1);
    EXPECT_EQ(Cameras().size(), 1u) << "the old camera is gone";
}

TEST_F(LevelUpMenuManagerTest, CollectPaysOnEveryPressAndClosesWithThreeClicks) {
    Open();
    const int clicks = Clicks();
    LevelUp().OnClick_CollectReward();
    EXPECT_EQ(PlayerPrefsManager::GetCash(), 200);
    EXPECT_EQ(Canvas().topBar->cashText->text, "200");
    EXPECT_EQ(Clicks(), clicks + 3);
    EXPECT_EQ(ShownPopups(), std::vector<int>{});
    EXPECT_EQ(ShownMenus(), std::vector<int>{0}) << "back closed the popup, not the menu";

    // The popup is already closed here, yet a direct call pays another 100: the handler keeps no
    // record of an earlier collect.
    LevelUp().OnClick_CollectReward();
    EXPECT_EQ(PlayerPrefsManager::GetCash(), 300);
}

TEST_F(LevelUpMenuManagerTest, ClosingKeepsHeroAndCameraOnlyOverTheMainMenu) {
    struct Case {
        M menu;
        bool kept;
    };
    // Both cases run in one scene. The first leaves a camera and an active hero behind, so the
    // zero expected in the second also covers that leftover camera.
    for (const Case c : {Case{M::MAIN_MENU, true}, Case{M::LEVEL_SELECTION, false}}) {
        // Only the stored name changes and no menu is switched, which shows that closing decides
        // by currentMenuName.
        Canvas().currentMenuName = c.menu;
        Open();
        Canvas().OnClick_CloseSubMenu();
        Frames(1);
        EXPECT_EQ(Cameras().size(), c.kept ? 1u : 0u) << static_cast<int>(c.menu);
        EXPECT_EQ(LevelUp().character[1]->activeSelf(), c.kept) << static_cast<int>(c.menu);
    }
}

}  // namespace
}  // namespace kage
