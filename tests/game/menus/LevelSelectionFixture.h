/*
 * Builds a working level selection screen for tests and offers small readers for what it shows.
 * SetUp runs the base fixture, fills the designer data, and then attaches the screen component,
 * its buttons and the mission card to the menu object. Tests call Open and look at the result
 * through accessors that take a mission index from 0 to 19. The private builders fix the child
 * order on which those accessors depend.
 */
#pragma once
// A level selection like the menu scene's, on the controller's LEVEL_SELECTION menu: twenty
// mission buttons (number, lock, selection marker) on four pages of five, and the mission card
// with its typewriter. Mission k of the designer data is "Mission k", worth 100 + k cash and
// costing 1 energy, except mission 0 (kFirstMissionCost) and mission 1 (free).
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/LevelObjective.h"
#include "game/menus/LevelSelect.h"
#include "game/menus/TextTyper.h"
#include "tests/game/menus/SelectionFixture.h"

namespace kage::testing {

inline constexpr int kMissions = 20;
// Must divide kMissions evenly: SetUp puts kMissions / kPages buttons on each page, so a remainder
// would be dropped and ButtonOf would index past the end of the list for the last missions.
inline constexpr int kPages = 4;
inline constexpr int kFirstMissionCost = 2;
inline constexpr int kFreeMission = 1;
inline constexpr const char* kSelected = "selected";
inline constexpr const char* kDefault = "default";

class LevelSelectionTest : public SelectionTest {
  protected:
    Ref<LevelSelect> levels;
    Ref<LevelObjective> card;

    void SetUp() override {
        // Has to come first, because the steps below already use the canvas and data members
        // inherited from the base fixture.
        SelectionTest::SetUp();
        FillData();
        GameObject& screen = Menu(MenuNames::LEVEL_SELECTION);
        auto& l = screen.AddComponent<LevelSelect>();
        l.canvasHandler = canvas;
        l.selectedImg = kSelected;
        l.defaultImg = kDefault;
        l.loading.loadingScreen = canvas->loading.loadingScreen;
        for (int p = 0; p < kPages; ++p) {
            GameObject& page = screen.CreateChild("levelsPage_" + std::to_string(p));
            // Buttons are appended page by page into one flat list, so the list index is the
            // mission index: mission 7 is button 2 of page 1 (7 / 5 = 1, 7 % 5 = 2).
            for (int k = 0; k < kMissions / kPages; ++k)
                l.levelsOfStoryOne.emplace_back(MissionButton(page));
            l.levelsPage.emplace_back(page);
        }
        GameObject& hint = screen.CreateChild("tutorialAnim");
        hint.SetActive(false);
        l.tutorialAnim = hint;
        // Card and screen refer to each other, so the screen component must exist before the card
        // is made.
        l.lvlObjective = MakeCard(screen, l);
        levels = l;
        card = l.lvlObjective;
    }

    void Open() const { canvas->ShowMenu(MenuNames::LEVEL_SELECTION); }

    [[nodiscard]] GameObject& ButtonOf(int mission) const {
        return *levels->levelsOfStoryOne[static_cast<size_t>(mission)].get();
    }
    // The child index follows the creation order in MissionButton: 0 is the number, 1 the lock, 2
    // the marker. A child inserted there shifts what NumberOf, LockShown and MarkerShown read.
    [[nodiscard]] GameObject& ChildOf(int mission, int child) const {
        return ButtonOf(mission).transform().GetChild(child).gameObject();
    }
    [[nodiscard]] std::string NumberOf(int mission) const {
        return ChildOf(mission, 0).GetComponent<Text>()->text;
    }
    [[nodiscard]] bool LockShown(int mission) const { return ChildOf(mission, 1).activeSelf(); }
    [[nodiscard]] bool MarkerShown(int mission) const { return ChildOf(mission, 2).activeSelf(); }
    [[nodiscard]] std::string SpriteOf(int mission) const {
        return ButtonOf(mission).GetComponent<Image>()->sprite;
    }
    // Indices come in ascending order, so a test can compare the whole list: {1} means page 1 is
    // on and the others are off.
    [[nodiscard]] std::vector<int> ShownPages() const {
        std::vector<int> shown;
        for (int p = 0; p < kPages; ++p) {
            if (levels->levelsPage[static_cast<size_t>(p)]->activeSelf()) shown.push_back(p);
        }
        return shown;
    }
    [[nodiscard]] TextTyper& Typer() const { return *card->objectiveText.get(); }
    // Refers to the live text, so a test that compares before and after typing has to copy it
    // first.
    [[nodiscard]] const std::string& Typed() const { return Typer().textt->text; }

  private:
    // The four lists are parallel: entry k of each one describes mission k. Entries are appended,
    // so the lists must be empty beforehand. Missions 0, 1 and 2 get cash 100, 101, 102 and energy
    // costs 2, 0, 1.
    void FillData() const {
        for (int k = 0; k < kMissions; ++k) {
            data->levelName_StoryOne.push_back("Mission " + std::to_string(k));
            data->levelObjectives_StoryOne.push_back("Objective " + std::to_string(k));
            data->levelCash_StoryOne.push_back(100 + k);
            data->energyCostOfLevel_StoryOne.push_back(k == 0 ? kFirstMissionCost
                                                              : (k == kFreeMission ? 0 : 1));
        }
        data->levelExperience = 75;
    }

    static GameObject& MissionButton(GameObject& page) {
        GameObject& button = page.CreateChild("LoadLevel");
        button.AddComponent<Image>().sprite = kDefault;
        button.AddComponent<Button>();
        // The placeholder is no number, so a button the screen never filled in stands out.
        button.CreateChild("number").AddComponent<Text>().text = "?";
        button.CreateChild("lock");
        button.CreateChild("marker").SetActive(false);
        return button;
    }

    static LevelObjective& MakeCard(GameObject& screen, LevelSelect& owner) {
        GameObject& object = screen.CreateChild("lvlObjective");
        auto& objective = object.AddComponent<LevelObjective>();
        objective.levelSelection = owner;
        objective.missionCounterText =
            object.CreateChild("missionCounterText").AddComponent<Text>();
        GameObject& typed = object.CreateChild("objectiveText");
        auto& typer = typed.AddComponent<TextTyper>();
        typer.textt = typed.AddComponent<Text>();
        objective.objectiveText = typer;
        objective.expText = object.CreateChild("expText").AddComponent<Text>();
        objective.levelCashText = object.CreateChild("levelCashText").AddComponent<Text>();
        objective.energyCost = object.CreateChild("energyCost").AddComponent<Text>();
        return objective;
    }
};

}  // namespace kage::testing
