/*
 * Switches the armory between weapon kinds. A click and the menu's own opening share one path: it
 * stores the kind, lights its tab, swaps the slot rows, lets a pending tutorial advance, and
 * finally resets the gear selection. Only a real click also changes the kind the hero carries. The
 * selection is reset last, once the new kind is stored.
 */
#include "game/armory/GearsButtonsToggle.h"

#include "game/armory/GearSelection.h"
#include "game/armory/GearSelectionTutorial.h"
#include "game/armory/HeroWeapon.h"
#include "game/armory/WeaponCategory.h"
#include "game/audio/AudioManager.h"

namespace kage {
namespace {

void ShowLook(const Ref<Image>& tab, const std::vector<std::string>& sprites, bool chosen) {
    // A tab with a single sprite has no chosen look, so it keeps the sprite it has when picked.
    const size_t look = chosen ? 1 : 0;
    if (Image* image = tab.get(); image != nullptr && look < sprites.size())
        image->sprite = sprites[look];
}

}  // namespace

void GearsButtonsToggle::OnEnable() {
    // Without this flag, opening the armory would overwrite the hero's stored kind with the axe.
    opening_ = true;
    OnClick_ChangeWeaponContainer(0);
    opening_ = false;
}

void GearsButtonsToggle::OnClick_ChangeWeaponContainer(int index) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play_ButtonClickSound();
    // The cast accepts any integer, so Of does the range check: -1 or 6 leaves kind, tabs and row
    // as they are, yet the click still sounds and the selection still resets.
    if (WeaponCategory::Of(static_cast<SelectedWeaponType>(index)) != nullptr) {
        selectedWeaponType = static_cast<SelectedWeaponType>(index);
        // The kind the player picks is the one the menus' hero carries.
        if (!opening_) HeroWeapon::Set(selectedWeaponType);
        LightTab(index);
        ShowRow(index);
        // The tutorial moves on after the club row is up and before the equipped club shows.
        if (selectedWeaponType == SelectedWeaponType::Club && GearSelectionTutorial::IsPending()) {
            if (GearSelectionTutorial* tutorial = selectionTutorial.get())
                tutorial->ClubButtonClicked();
        }
    }
    if (GearSelection* selection = gearSelection.get()) selection->ResetGearIndex();
}

void GearsButtonsToggle::LightTab(int index) const {
    const Ref<Image>* tabs[WeaponCategory::kCount] = {&axeImage,   &clubImage,   &maceImage,
                                                      &swordImage, &hammerImage, &bowImage};
    const std::vector<std::string>* sprites[WeaponCategory::kCount] = {
        &axeSprites, &clubSprites, &maceSprites, &swordSprites, &hammerSprites, &bowSprites};
    // Redrawing all the tabs returns the previous one to normal without having to remember which
    // it was.
    for (int k = 0; k < WeaponCategory::kCount; ++k) ShowLook(*tabs[k], *sprites[k], k == index);
}

void GearsButtonsToggle::ShowRow(int index) const {
    for (const Ref<GameObject>& row : gearContainers) {
        if (GameObject* object = row.get()) object->SetActive(false);
    }
    // The caller has already ruled out negative indexes. If the scene lists too few rows, the old
    // row is hidden and none replaces it.
    if (static_cast<size_t>(index) >= gearContainers.size()) return;
    if (GameObject* row = gearContainers[static_cast<size_t>(index)].get()) row->SetActive(true);
}

}  // namespace kage
