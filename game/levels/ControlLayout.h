#pragma once
// How a mission trigger rearranges the player controls part-way through a mission: which of
// the combat, jump, zoom and joystick buttons show, which weapon buttons show, and a weapon
// handed to the hero at once. Everything goes through PlayerUIManager::instance; without
// player controls in the scene nothing changes.
#include "engine/physics/Collider.h"
#include "game/combat/PlayerUIManager.h"

namespace kage {

// What a layout does to one button.
enum class ButtonSwitch { Keep, On, Off };

struct ButtonLayout {
    ButtonSwitch combat = ButtonSwitch::Keep, combat2 = ButtonSwitch::Keep,
                 jump = ButtonSwitch::Keep, zoom = ButtonSwitch::Keep,
                 joystick = ButtonSwitch::Keep;
};

class ControlLayout {
  public:
    using Weapon = PlayerUIManager::CurrentlyEquipedWeapon;

    // The hero is the only collider the mission triggers react to.
    [[nodiscard]] static bool IsHero(const Collider& other) { return other.CompareTag("Player"); }
    // The current mission of the first campaign, read each time a trigger fires.
    [[nodiscard]] static int Mission();

    static void Apply(const ButtonLayout& layout);
    // Shows or hides the weapon button of `weapon`.
    static void SetWeaponButton(Weapon weapon, bool shown);
    // Hides every weapon button, equips `weapon` at once, shows the sword button and applies
    // `layout` (the sword and bow switches of the later missions).
    static void SwitchWeapon(Weapon weapon, const ButtonLayout& layout);
};

}  // namespace kage
