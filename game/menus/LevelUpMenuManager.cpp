/*
 * Showing the popup fills in both texts, puts the selected hero on the stage and builds a preview
 * camera; hiding it undoes the stage work unless the main menu is current. The selected index is
 * read from the profile on each call, so showing and hiding act on whichever hero is selected at
 * that moment. The camera is the one thing kept between calls.
 */
#include "game/menus/LevelUpMenuManager.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Templates.h"
#include "game/armory/DragMouseOrbit.h"
#include "game/audio/AudioManager.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {

void LevelUpMenuManager::OnEnable() {
    if (rewardText) rewardText->text = std::to_string(reward);
    if (currentLevelText)
        currentLevelText->text = std::to_string(PlayerPrefsManager::GetCurrentPlayerLevel());
    ShowHero();
    if (AudioManager::instance) AudioManager::instance->Play_GunPurchased();
}

void LevelUpMenuManager::OnDisable() {
    // This return leaves cam set, so the next ShowHero is what destroys that camera.
    if (canvasHandler && canvasHandler->currentMenuName == MenuNames::MAIN_MENU) return;
    DestroyCamera();
    if (GameObject* hero = SelectedCharacter()) hero->SetActive(false);
}

void LevelUpMenuManager::OnClick_CollectReward() {
    if (AudioManager::instance) AudioManager::instance->Play_ButtonClickSound();
    PlayerPrefsManager::SetCash(reward);
    // The reward is already paid here, so a missing canvas handler skips only the redraw and the
    // closing.
    if (!canvasHandler) return;
    if (canvasHandler->topBar) canvasHandler->topBar->Initialization();
    canvasHandler->OnClick_HandleBackMenu();
}

void LevelUpMenuManager::ShowHero() {
    if (GameObject* hero = SelectedCharacter()) hero->SetActive(true);
    DestroyCamera();
    if (characterCamera.empty()) return;
    GameObject* made = Instantiate(characterCamera);
    cam = made;
    auto* orbit = made != nullptr ? made->GetComponent<DragMouseOrbit>() : nullptr;
    if (orbit != nullptr && characterCameraViewPos)
        orbit->SetTarget(characterCameraViewPos->transform());
}

void LevelUpMenuManager::DestroyCamera() {
    if (cam) Destroy(*cam);
    cam.reset();
}

GameObject* LevelUpMenuManager::SelectedCharacter() const {
    const int index = PlayerPrefsManager::GetCurrentlySelectedCharacter();
    // With three heroes 0 to 2 pass, while -1 and 3 give null, which callers take as nothing to
    // show or hide.
    if (index < 0 || static_cast<size_t>(index) >= character.size()) return nullptr;
    return character[static_cast<size_t>(index)].get();
}

}  // namespace kage
