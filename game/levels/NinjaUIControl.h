#pragma once
// A volume that sets the early missions' controls each time the hero walks in: which weapon
// buttons and which combat, jump, zoom and joystick buttons show, and for some missions a
// weapon equipped half a second later. Missions without a row of their own show every weapon
// button and leave the rest.
#include "engine/core/Behaviour.h"
#include "game/levels/ControlLayout.h"

namespace kage {

class NinjaUIControl : public Behaviour {
  public:
    // A weapon named by the layout is equipped this long after the buttons change.
    static constexpr float kEquipDelay = 0.5f;

    enum class WeaponButtons { ShowAll, HideAll, OnlySword, AllButSword, OnlyBow };
    struct Row {
        WeaponButtons weapons = WeaponButtons::ShowAll;
        ButtonLayout buttons;
    };
    // The layout of a mission index.
    [[nodiscard]] static Row RowOf(int mission);

    void OnTriggerEnter(Collider& other) override;

  private:
    void ApplyWeapons(WeaponButtons weapons);
    void EquipLater(ControlLayout::Weapon weapon);
};

}  // namespace kage
