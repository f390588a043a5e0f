/*
 * Exercises the mission list: which missions are open, the pages of five, the choice of a mission,
 * the scene it belongs to and the energy test before Play. The stored number of open missions is
 * set before Open(), which chooses the last open mission and turns to its page. LoadLevel() then
 * moves the choice and PlayLevel() stores it and asks for the scene. Unless a test registers that
 * scene the load fails with a log line, which several tests use as the sign that a load was
 * attempted.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/ui/Button.h"
#include "game/menus/LevelObjective.h"
#include "game/menus/LevelSelect.h"
#include "game/menus/TextTyper.h"
#include "tests/game/menus/LevelSelectionFixture.h"

namespace kage {
namespace {

using testing::kDefault;
using testing::kFirstMissionCost;
using testing::kFreeMission;
using testing::kMissions;
using testing::kSelected;
using testing::LevelSelectionTest;

// The stored number of open missions, with the mission and page expected from it. Both of those
// count from 0.
struct OpenCase {
    int openMissions;
    int chosen;
    int page;
    friend void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.openMissions << " open"; }
};

class PagesAndLocks : public LevelSelectionTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(PagesAndLocks, OpenTheReachedMissionsChooseTheLastAndShowItsPage) {
    const OpenCase& c = GetParam();
    PlayerPrefsManager::SetLevelsOfStory_One(c.openMissions);
    Open();

    for (int i = 0; i < kMissions; ++i) {
        // Missions count from 0 and the stored value is a count, so with 5 open, missions 0 to 4
        // are unlocked. The label shown to the player is one higher than the index.
        const bool open = i < c.openMissions;
        SCOPED_TRACE("mission " + std::to_string(i));
        EXPECT_EQ(NumberOf(i), std::to_string(i + 1));
        EXPECT_EQ(LockShown(i), !open);
        EXPECT_EQ(ButtonOf(i).GetComponent<Button>()->interactable, open);
        EXPECT_EQ(SpriteOf(i), i == c.chosen ? kSelected : kDefault);
        EXPECT_EQ(MarkerShown(i), i == c.chosen);
    }
    EXPECT_EQ(levels->levelCounter, c.chosen);
    // The page is the chosen mission divided by five: 5 open choose mission 4 on page 0, 6 open
    // choose mission 5 on page 1. A count of 25 goes beyond the list and still chooses mission 19
    // on page 3.
    EXPECT_EQ(ShownPages(), std::vector<int>{c.page});
    EXPECT_EQ(card->counter, c.chosen);
}

// The page comes from the chosen mission, not the count: five open missions stay on page 0.
INSTANTIATE_TEST_SUITE_P(OpenMissions, PagesAndLocks,
                         ::testing::Values(OpenCase{1, 0, 0}, OpenCase{5, 4, 0}, OpenCase{6, 5, 1},
                                           OpenCase{7, 6, 1}, OpenCase{16, 15, 3},
                                           OpenCase{25, 19, 3}),
                         [](const auto& info) {
                             return "open" + std::to_string(info.param.openMissions);
                         });

TEST_F(LevelSelectionTest, PageArrowsStopAtTheEndsAndClickEachTime) {
    Open();
    const int clicksBefore = Clicks();
    levels->PreviousButton();
    EXPECT_EQ(ShownPages(), std::vector<int>{0});
    // The second 3 is a press on the last page, which must neither move on nor wrap round to page
    // 0.
    for (int page : {1, 2, 3, 3}) {
        levels->NextButton();
        EXPECT_EQ(ShownPages(), std::vector<int>{page});
    }
    levels->PreviousButton();
    EXPECT_EQ(ShownPages(), std::vector<int>{2});
    // Two presses back and four forward. The two that were stopped at an end click like the
    // others.
    EXPECT_EQ(Clicks(), clicksBefore + 6);
}

TEST_F(LevelSelectionTest, ChoosingAMissionMovesTheHighlightAndTheCardWithAClick) {
    PlayerPrefsManager::SetLevelsOfStory_One(7);
    Open();
    const int clicksBefore = Clicks();
    levels->LoadLevel(2);
    EXPECT_EQ(Clicks(), clicksBefore + 1);
    EXPECT_EQ(levels->levelCounter, 2);
    EXPECT_EQ(card->missionCounterText->text, "MISSION NO. Mission 2");
    EXPECT_EQ(SpriteOf(2), kSelected);
    // Seven open missions made mission 6 the choice on opening, so its highlight and marker have
    // to be taken away.
    EXPECT_EQ(SpriteOf(6), kDefault);
    EXPECT_TRUE(MarkerShown(2));
    EXPECT_FALSE(MarkerShown(6));
}

TEST_F(LevelSelectionTest, OutsideTheFirstCampaignAButtonOnlyMovesTheHighlight) {
    PlayerPrefsManager::SetLevelsOfStory_One(7);
    Open();  // mission 6 chosen in mode 1
    // Switched after opening, so mission 6 is already chosen when the button is pressed in the
    // other mode.
    PlayerPrefsManager::SetMode(2);
    levels->LoadLevel(3);
    EXPECT_EQ(SpriteOf(3), kSelected);
    EXPECT_EQ(levels->levelCounter, 6);
    EXPECT_EQ(card->counter, 6);

    // Play goes by levelCounter and not by the highlight, so it stores mission 6 although mission
    // 3 is lit.
    levels->PlayLevel();
    EXPECT_EQ(PlayerPrefsManager::GetCurrentLevelOfStoryOne(), 6);
}

TEST_F(LevelSelectionTest,
       TheChoiceAndPageSurviveLeavingAndShowingAgainReturnsToTheLastOpenMission) {
    PlayerPrefsManager::SetLevelsOfStory_One(12);
    Open();
    // Twelve open missions choose mission 11 on page 2; this turns to page 1, away from the chosen
    // mission.
    levels->PreviousButton();
    canvas->OnClick_HandleBackMenu();
    EXPECT_EQ(levels->levelPageCounter, 1);
    EXPECT_EQ(levels->levelCounter, 11);
    // Leaving kept page 1, but showing the menu works the page out again from the last open
    // mission: 11 / 5 gives page 2.
    canvas->ShowMenu(MenuNames::LEVEL_SELECTION);
    EXPECT_EQ(ShownPages(), std::vector<int>{2});
}

struct SceneCase {
    int mission;
    const char* scene;
    friend void PrintTo(const SceneCase& c, std::ostream* os) { *os << "mission " << c.mission; }
};

class SceneOfMission : public LevelSelectionTest,
                       public ::testing::WithParamInterface<SceneCase> {};

TEST_P(SceneOfMission, IsTheGameplaySceneThatHoldsIt) {
    EXPECT_EQ(levels->DertermineLevel(GetParam().mission), GetParam().scene);
}

// The two scenes do not simply take turns: 9 and 10 share one, and so do 17 and 25. The numbers 25
// and -1 both give StoryOne_Levels.
INSTANTIATE_TEST_SUITE_P(
    Missions, SceneOfMission,
    ::testing::Values(SceneCase{0, "StoryOne_Levels"}, SceneCase{1, "StoryTwo_Levels"},
                      SceneCase{3, "StoryOne_Levels"}, SceneCase{4, "StoryTwo_Levels"},
                      SceneCase{9, "StoryOne_Levels"}, SceneCase{10, "StoryOne_Levels"},
                      SceneCase{11, "StoryTwo_Levels"}, SceneCase{16, "StoryTwo_Levels"},
                      SceneCase{17, "StoryOne_Levels"}, SceneCase{18, "StoryTwo_Levels"},
                      SceneCase{24, "StoryTwo_Levels"}, SceneCase{25, "StoryOne_Levels"},
                      SceneCase{-1, "StoryOne_Levels"}),
    [](const auto& info) {
        // GoogleTest allows no minus sign in a test name, so -1 becomes "missionMinus1".
        return "mission" + std::string(info.param.mission < 0 ? "Minus" : "") +
               std::to_string(std::abs(info.param.mission));
    });

TEST_F(LevelSelectionTest, PlayStoresTheMissionAndAMissingSceneLeavesTheMenuUsable) {
    PlayerPrefsManager::SetLevelsOfStory_One(7);
    Open();
    levels->LoadLevel(4);
    levels->PlayLevel();
    // Mission and scene name are stored as Play is pressed, before the load is known to fail.
    EXPECT_EQ(PlayerPrefsManager::GetCurrentLevelOfStoryOne(), 4);
    EXPECT_EQ(levels->levelToLoad, "StoryTwo_Levels");
    EXPECT_EQ(canvas->currentSubMenu, SubMenuNames::LOADING);

    Frames(2);
    EXPECT_TRUE(AskedForMissingScene("StoryTwo_Levels"));
    EXPECT_FALSE(loadingPanel->activeSelf());
    // Still usable: the next mission button answers.
    levels->LoadLevel(3);
    EXPECT_EQ(levels->levelCounter, 3);
}

TEST_F(LevelSelectionTest, PlayLoadsTheMissionsSceneBehindTheLoadingScreen) {
    // With the scene registered, the load goes through and the loading panel stays up instead of
    // being taken down.
    RegisterScene("StoryOne_Levels");
    PlayerPrefsManager::SetLevelsOfStory_One(4);
    Open();
    levels->PlayLevel();  // mission 3
    Frames(2);
    EXPECT_TRUE(loadingPanel->activeSelf());
    // Long enough for the loading screen to run its course and hand over to the mission.
    Seconds(11);
    EXPECT_EQ(ActiveScene(), "StoryOne_Levels");
    EXPECT_EQ(PlayerPrefsManager::GetCurrentLevelOfStoryOne(), 3);
}

// Stored energy settings, the mission to play and whether a load should follow. An energyPurchased
// of 3 turns the energy test off; the other values used here leave it on.
struct EnergyCase {
    const char* name;
    int energyPurchased;
    int energy;
    int mission;
    bool loads;
    friend void PrintTo(const EnergyCase& c, std::ostream* os) { *os << c.name; }
};

class EnergyTest : public LevelSelectionTest, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(EnergyTest, RefusesWithTheMessageOrLoadsWithoutSpendingEnergy) {
    const EnergyCase& c = GetParam();
    PlayerPrefsManager::SetEnergyPurchased(c.energyPurchased);
    PlayerPrefsManager::SetEnergy(c.energy);
    PlayerPrefsManager::SetLevelsOfStory_One(2);
    Open();
    levels->LoadLevel(c.mission);
    levels->PlayLevel();
    Frames(2);

    const std::string scene = levels->DertermineLevel(c.mission);
    // The scene is not registered, so the complaint about it shows that the energy test let the
    // mission through.
    EXPECT_EQ(AskedForMissingScene(scene), c.loads);
    EXPECT_EQ(Popup(SubMenuNames::INFO_POPUP).activeSelf(), !c.loads);
    EXPECT_EQ(InfoMessage(),
              c.loads ? "" : "Please wait for the energy to fill. You don't have enough energy.");
    // The choice is stored ahead of the energy test, so a refused Play still changes it.
    EXPECT_EQ(PlayerPrefsManager::GetCurrentLevelOfStoryOne(), c.mission)
        << "stored, refused or not";
    EXPECT_EQ(PlayerPrefsManager::GetEnergy(), c.energy) << "never spent";
}

// The limit is inclusive for mission 0: one below kFirstMissionCost is refused and the exact cost
// loads. With no energy at all even kFreeMission is refused while the test is on, whereas a
// setting of 3 loads with none.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnergyTest,
    ::testing::Values(EnergyCase{"TestOffNoEnergy", 3, 0, 0, true},
                      EnergyCase{"TestOnNoEnergy", 0, 0, 0, false},
                      EnergyCase{"TestOnNoEnergyFreeMission", 0, 0, kFreeMission, false},
                      EnergyCase{"TestOnBelowCost", 0, kFirstMissionCost - 1, 0, false},
                      EnergyCase{"TestOnEqualToCost", 0, kFirstMissionCost, 0, true},
                      EnergyCase{"TestOnOtherValue", 1, kFirstMissionCost + 5, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSelectionTest, OnlyTheTestOffShowsTheLoadingPopup) {
    PlayerPrefsManager::SetEnergyPurchased(0);
    PlayerPrefsManager::SetEnergy(10);
    Open();
    levels->PlayLevel();
    // The energy of 10 is enough to play, so the popup is missing because of the setting and not
    // because of a refusal.
    EXPECT_FALSE(Popup(SubMenuNames::LOADING).activeSelf());
    EXPECT_FALSE(canvas->isSubMenuVisible);
}

TEST_F(LevelSelectionTest, TheHintShowsOnTheFirstVisitOnlyAndTheVisitIsSaved) {
    Open();
    EXPECT_TRUE(levels->tutorialAnim->activeSelf());
    // Despite its name the flag turns true once the visit has taken place. The mode selection has
    // its own, which must stay untouched.
    EXPECT_TRUE(OnDisk().isFirstTimeOnLevelSelection);
    EXPECT_FALSE(OnDisk().isFirstTimeOnModeSelection);

    // Leaves and returns within one scene, so the hint has to be switched off again and cannot
    // just vanish with a reload.
    canvas->OnClick_HandleBackMenu();
    canvas->ShowMenu(MenuNames::LEVEL_SELECTION);
    EXPECT_FALSE(levels->tutorialAnim->activeSelf());
}

}  // namespace
}  // namespace kage
