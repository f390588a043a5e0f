#pragma once
// The level selection: the first campaign's missions as numbered buttons over pages, open up
// to the profile's count of open missions and locked beyond, a mission card for the chosen
// one, and Play, which stores the chosen mission and loads the gameplay scene that holds it.
//
// Missions count from 0; a button shows its mission's number plus one. Each mission button
// has an Image and a Button and three children in this order: the number text, the lock icon,
// the selection marker. The page and the chosen mission live as long as the menu scene.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/boot/LoadingScreen.h"

namespace kage {

class CanvasHandler;
class LevelObjective;
struct GameData;

class LevelSelect : public Behaviour {
  public:
    static constexpr int kMissionsPerPage = 5;
    static constexpr int kPagedMissions = 30;  // from here on the page is left as it is
    static constexpr std::string_view kNotEnoughEnergy =
        "Please wait for the energy to fill. You don't have enough energy.";
    static constexpr int kNoEnergyTest = 3;  // GetEnergyPurchased: missions cost no energy

    // ---- scene settings ----
    Ref<CanvasHandler> canvasHandler;
    Ref<LevelObjective> lvlObjective;               // the mission card
    std::vector<Ref<GameObject>> levelsPage;        // exactly one is shown
    std::vector<Ref<GameObject>> levelsOfStoryOne;  // entry i is mission i
    int levelPageCounter = 0;
    int levelCounter = 0;          // the chosen mission
    std::string selectedImg;       // sprite of the chosen mission's button
    std::string defaultImg;        // sprite of every other one
    Ref<GameObject> tutorialAnim;  // hint on the first visit
    std::string storySceneName_One = "StoryOne_Levels";
    std::string storySceneName_Two = "StoryTwo_Levels";
    std::string levelToLoad;  // the scene chosen by the last Play
    LoadingScreen loading{LoadingScreen::kCommonMessages};

    // Redraws the locks, chooses the last open mission and shows its page; the hint shows
    // on the very first visit.
    void OnEnable() override;

    // Mission button `id`: lights it; in the first campaign it also becomes the chosen one.
    void LoadLevel(int id);
    void NextButton();
    void PreviousButton();
    // Stores the chosen mission and loads its scene, unless the energy test refuses.
    void PlayLevel();
    // Numbers every button and locks the ones past the open missions.
    void CheckLocks();
    // Chooses the last open mission and shows its page.
    void InitializeLevels();
    // Shows page levelPageCounter only.
    void InitializeLevelsPage();
    // The gameplay scene that holds mission `couter`.
    [[nodiscard]] std::string DertermineLevel(int couter) const;

    // The loading screen for sName, run on this component.
    Routine LoadMainMenuAsync(std::string sName);

    // The designer's data, through the menu controller; nullptr without one.
    [[nodiscard]] const GameData* Data() const;

  private:
    [[nodiscard]] int OpenMissions() const;
    [[nodiscard]] int PageCount() const { return static_cast<int>(levelsPage.size()); }
    [[nodiscard]] bool EnoughEnergy() const;
    void RefuseForEnergy() const;
};

}  // namespace kage
