/*
 * Turns the mission index into a row of control settings and applies it on each hero entry. RowOf
 * is a pure lookup; ApplyWeapons handles the weapon buttons and may schedule an equip, then
 * ControlLayout::Apply sets the remaining buttons. ApplyWeapons uses the UI manager unchecked, so
 * OnTriggerEnter must test it first.
 */
#include "game/levels/NinjaUIControl.h"

namespace kage {
namespace {

constexpr ButtonSwitch On = ButtonSwitch::On, Off = ButtonSwitch::Off, Keep = ButtonSwitch::Keep;

}  // namespace

NinjaUIControl::Row NinjaUIControl::RowOf(int mission) {
    using W = WeaponButtons;
    switch (mission) {
        case 0:
            return {W::HideAll, {On, Off, Off, Off, Keep}};
        case 1:
            return {W::OnlySword, {Off, Off, Off, Off, Keep}};
        case 2:
            return {W::OnlySword, {On, On, Off, Off, Off}};
        case 3:
            return {W::HideAll, {On, On, On, On, On}};
        case 4:
            return {W::AllButSword, {On, On, On, On, On}};
        case 5:
            return {W::HideAll, {Off, Off, On, Off, On}};
        case 19:
            return {W::OnlyBow, {On, Off, On, On, On}};
        // An empty ButtonLayout goes with ShowAll here, so just the weapon buttons change.
        default:
            return {W::ShowAll, {}};
    }
}

void NinjaUIControl::OnTriggerEnter(Collider& other) {
    if (!ControlLayout::IsHero(other) || !PlayerUIManager::instance) return;
    const Row row = RowOf(ControlLayout::Mission());
    ApplyWeapons(row.weapons);
    ControlLayout::Apply(row.buttons);
}

void NinjaUIControl::ApplyWeapons(WeaponButtons weapons) {
    using Weapon = ControlLayout::Weapon;
    // Sets all weapon buttons together, with true for the layouts that start from everything
    // showing; the switch below then adjusts the one exception. AllButSword passes true and turns
    // the sword off; OnlySword passes false and turns the sword on.
    PlayerUIManager::instance->HideWeaponButton(weapons == WeaponButtons::ShowAll ||
                                                weapons == WeaponButtons::AllButSword);
    switch (weapons) {
        case WeaponButtons::AllButSword:
            ControlLayout::SetWeaponButton(Weapon::Sword, false);
            return;
        case WeaponButtons::OnlySword:
            ControlLayout::SetWeaponButton(Weapon::Sword, true);
            EquipLater(Weapon::Sword);
            return;
        case WeaponButtons::OnlyBow:
            ControlLayout::SetWeaponButton(Weapon::Bow, true);
            EquipLater(Weapon::Bow);
            return;
        default:
            return;
    }
}

// The manager is looked up again when the delay ends, because it may have gone in the meantime;
// the weapon is captured by value.
void NinjaUIControl::EquipLater(ControlLayout::Weapon weapon) {
    Invoke(
        [weapon] {
            if (PlayerUIManager::instance) PlayerUIManager::instance->Equip(weapon);
        },
        kEquipDelay);
}

}  // namespace kage
