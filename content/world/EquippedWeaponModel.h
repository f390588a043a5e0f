#pragma once
// On a menu hero: shows the model of the weapon kind the hero carries (HeroWeapon) each time
// the hero is shown, and hides the others, so an equip in the armory shows on the next visit.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage::content {

class EquippedWeaponModel : public Behaviour {
  public:
    static constexpr int kKinds = 6;  // Axe to Bow

    std::array<Ref<GameObject>, kKinds> models;  // by SelectedWeaponType

    void OnEnable() override;
};

}  // namespace kage::content
