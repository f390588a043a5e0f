/*
 * Switches the HUD's control buttons on and off for mission triggers. The functions that touch the
 * HUD look up its instance on every call, and SwitchWeapon builds on the other two.
 */
#include "game/levels/ControlLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {
namespace {

// Keep leaves the button as it is, so a layout needs to name just the buttons it changes.
void Set(const Ref<GameObject>& button, ButtonSwitch to) {
    if (button && to != ButtonSwitch::Keep) button->SetActive(to == ButtonSwitch::On);
}

}  // namespace

int ControlLayout::Mission() {
    return PlayerPrefsManager::GetCurrentLevelOfStoryOne();
}

void ControlLayout::Apply(const ButtonLayout& layout) {
    PlayerUIManager* ui = PlayerUIManager::instance.get();
    if (!ui) return;
    Set(ui->combatButton, layout.combat);
    Set(ui->combatButton2, layout.combat2);
    Set(ui->jumpButton, layout.jump);
    Set(ui->zoomButton, layout.zoom);
    Set(ui->joystickButton, layout.joystick);
}

void ControlLayout::SetWeaponButton(Weapon weapon, bool shown) {
    PlayerUIManager* ui = PlayerUIManager::instance.get();
    if (!ui) return;
    // The enum value is the index: None (0) is the unarmed button, Bow (6) the last.
    const auto& button = ui->weaponButtons[static_cast<size_t>(weapon)];
    if (button) button->gameObject().SetActive(shown);
}

void ControlLayout::SwitchWeapon(Weapon weapon, const ButtonLayout& layout) {
    PlayerUIManager* ui = PlayerUIManager::instance.get();
    if (!ui) return;
    ui->HideWeaponButton(false);
    ui->Equip(weapon);
    // Has to follow HideWeaponButton, which would hide the sword button again.
    SetWeaponButton(Weapon::Sword, true);
    Apply(layout);
}

}  // namespace kage
