/*
 * Lets the player pick a mission and start it. OnEnable draws the locks from the profile, then
 * chooses the last open mission through LoadLevel, the same path a mission button takes, and
 * derives the visible page from it. In the first campaign levelCounter holds the choice, and
 * PlayLevel stores it in the profile, tests the energy against its cost and starts loading the
 * matching scene. The page buttons change only levelPageCounter, so browsing does not alter the
 * choice.
 */
#include "game/menus/LevelSelect.h"

#include <algorithm>
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/FirstVisitHint.h"
#include "game/menus/InfoDialoge.h"
#include "game/menus/LevelObjective.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {
namespace {

// Children of a mission button, in order.
constexpr int kNumberChild = 0;
constexpr int kLockChild = 1;
constexpr int kMarkerChild = 2;

// Missions held by the first of the two gameplay scenes; the rest of 0..24 are in the second.
constexpr std::array kMissionsOfSceneOne = {0, 3, 6, 9, 10, 17};
constexpr int kMissionsOfBothScenes = 25;

void PlayClick() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play_ButtonClickSound();
}

// Gives null when the button has fewer children than expected, so an incomplete button lacks that
// part and the others still update.
GameObject* ChildOf(GameObject& button, int index) {
    Transform& parent = button.transform();
    return index < parent.childCount() ? &parent.GetChild(index).gameObject() : nullptr;
}

void SetChildActive(GameObject& button, int index, bool active) {
    if (GameObject* child = ChildOf(button, index)) child->SetActive(active);
}

}  // namespace

void LevelSelect::OnEnable() {
    CheckLocks();
    InitializeLevels();
    FirstVisitHint::Show(tutorialAnim, &PlayerDataSerializeable::isFirstTimeOnLevelSelection);
}

// Capped by the number of buttons: a profile count of 40 with 30 buttons gives 30, so the last
// open mission always has a button position.
int LevelSelect::OpenMissions() const {
    return std::min(PlayerPrefsManager::GetLevelsOfStory_One(),
                    static_cast<int>(levelsOfStoryOne.size()));
}

void LevelSelect::CheckLocks() {
    const int open = OpenMissions();
    for (int i = 0; i < static_cast<int>(levelsOfStoryOne.size()); ++i) {
        GameObject* button = levelsOfStoryOne[static_cast<size_t>(i)].get();
        // An empty entry is skipped but keeps its position, so the buttons after it still show
        // their own mission numbers.
        if (button == nullptr) continue;
        if (GameObject* number = ChildOf(*button, kNumberChild)) {
            if (auto* label = number->GetComponent<Text>()) {
                label->text = "";
                label->text = std::to_string(i + 1);
            }
        }
        // With 3 open missions, entries 0 to 2 can be pressed and entry 3 onward shows the lock.
        SetChildActive(*button, kLockChild, i >= open);
        if (auto* press = button->GetComponent<Button>()) press->interactable = i < open;
    }
}

void LevelSelect::InitializeLevels() {
    // Set to the count first, because LoadLevel replaces it with the mission's index only in the
    // first campaign; in other modes the count remains.
    levelCounter = OpenMissions();
    LoadLevel(levelCounter - 1);
    // The page follows the chosen mission, which the first campaign has just moved back by one.
    if (levelCounter < kPagedMissions)
        levelPageCounter = std::max(levelCounter, 0) / kMissionsPerPage;
    InitializeLevelsPage();
}

void LevelSelect::InitializeLevelsPage() {
    for (const Ref<GameObject>& page : levelsPage) {
        if (GameObject* object = page.get()) object->SetActive(false);
    }
    // A counter outside the list leaves every page hidden, which also covers a scene without
    // pages.
    if (levelPageCounter >= 0 && levelPageCounter < PageCount()) {
        if (GameObject* shown = levelsPage[static_cast<size_t>(levelPageCounter)].get())
            shown->SetActive(true);
    }
}

// Does not check the lock itself; CheckLocks keeps locked buttons from being pressed. An id that
// matches no button, such as -1, clears the highlight from all of them.
void LevelSelect::LoadLevel(int id) {
    PlayClick();
    for (int i = 0; i < static_cast<int>(levelsOfStoryOne.size()); ++i) {
        GameObject* button = levelsOfStoryOne[static_cast<size_t>(i)].get();
        if (button == nullptr) continue;
        if (auto* image = button->GetComponent<Image>())
            image->sprite = i == id ? selectedImg : defaultImg;
        SetChildActive(*button, kMarkerChild, i == id);
    }
    // Only the first campaign's card and choice follow the buttons.
    if (PlayerPrefsManager::GetMode() != 1) return;
    levelCounter = id;
    if (LevelObjective* card = lvlObjective.get()) card->SetObjectiveIndex(id);
}

void LevelSelect::NextButton() {
    PlayClick();
    // Stops at the last page. Without pages this gives -1, which InitializeLevelsPage accepts and
    // PreviousButton brings back to 0.
    levelPageCounter = std::min(levelPageCounter + 1, PageCount() - 1);
    InitializeLevelsPage();
}

void LevelSelect::PreviousButton() {
    PlayClick();
    levelPageCounter = std::max(levelPageCounter - 1, 0);
    InitializeLevelsPage();
}

void LevelSelect::PlayLevel() {
    if (LevelObjective* card = lvlObjective.get()) card->StopTexting();
    // Must come before EnoughEnergy, which reads the mission back from the profile to find its
    // cost. A refused Play therefore still leaves the mission stored.
    PlayerPrefsManager::SetCurrentLevelOfStoryOne(levelCounter);
    levelToLoad = DertermineLevel(levelCounter);
    CanvasHandler* canvas = canvasHandler.get();
    // This profile value skips the energy test altogether, so even a player with no energy can
    // start.
    if (PlayerPrefsManager::GetEnergyPurchased() == kNoEnergyTest) {
        if (canvas != nullptr) canvas->ShowSubMenu(SubMenuNames::LOADING);
        StartCoroutine(LoadMainMenuAsync(levelToLoad));
        return;
    }
    if (EnoughEnergy()) {
        StartCoroutine(LoadMainMenuAsync(levelToLoad));
        return;
    }
    RefuseForEnergy();
}

bool LevelSelect::EnoughEnergy() const {
    const int energy = PlayerPrefsManager::GetEnergy();
    const int mission = PlayerPrefsManager::GetCurrentLevelOfStoryOne();
    const GameData* data = Data();
    // A mission the data gives no cost for costs nothing.
    int cost = 0;
    if (data != nullptr && mission >= 0 &&
        mission < static_cast<int>(data->energyCostOfLevel_StoryOne.size())) {
        cost = data->energyCostOfLevel_StoryOne[static_cast<size_t>(mission)];
    }
    // Energy 5 with cost 5 passes, since nothing may be left over; energy 0 fails even for a
    // mission that costs nothing. This only compares and subtracts nothing.
    return energy > 0 && energy - cost >= 0;
}

// Without a menu controller there is no popup to show, and Play simply does not start.
void LevelSelect::RefuseForEnergy() const {
    CanvasHandler* canvas = canvasHandler.get();
    if (canvas == nullptr) return;
    canvas->ShowSubMenu(SubMenuNames::INFO_POPUP);
    if (InfoDialoge* info = canvas->infoPanel.get())
        info->ShowInformation(std::string(kNotEnoughEnergy));
}

std::string LevelSelect::DertermineLevel(int couter) const {
    // Tested before the list lookup, which would otherwise send every unlisted number to the
    // second scene: 9 is listed and gives the first scene, 11 gives the second, and 25 or -1 falls
    // back to the first.
    if (couter < 0 || couter >= kMissionsOfBothScenes) return storySceneName_One;
    const bool inSceneOne = std::find(kMissionsOfSceneOne.begin(), kMissionsOfSceneOne.end(),
                                      couter) != kMissionsOfSceneOne.end();
    return inSceneOne ? storySceneName_One : storySceneName_Two;
}

// The pointer is borrowed from the controller's shared data, so use it at once and do not store
// it.
const GameData* LevelSelect::Data() const {
    const CanvasHandler* canvas = canvasHandler.get();
    return canvas != nullptr ? canvas->gameData.get() : nullptr;
}

Routine LevelSelect::LoadMainMenuAsync(std::string sName) {
    return loading.LoadMainMenuAsync(std::move(sName));
}

}  // namespace kage
