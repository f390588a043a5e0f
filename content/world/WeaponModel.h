#pragma once
// A simple model of each weapon kind, made of primitives, held in a hand bone: the melee kinds
// in the right hand pointing forward and down, the bow upright in the left hand. The model is
// an object named after its kind ("axe", "club", "mace", "sword", "hammer", "bow") whose
// children carry the mesh renderers.
#include "engine/core/GameObject.h"
#include "game/profile/SelectedWeaponType.h"

namespace kage::content {

// The name of the kind's model: "axe" .. "bow".
[[nodiscard]] const char* WeaponModelName(SelectedWeaponType kind);

// Builds the kind's model under `hand`, shown.
GameObject& BuildWeaponModel(GameObject& hand, SelectedWeaponType kind);

}  // namespace kage::content
