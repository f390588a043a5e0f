#pragma once
// The menu scene's weapon selection (the armory): six category tabs, the weapon stage with the
// hero, the shown weapon, its lock and price tag, the name and spec bars with the grenade and
// health-kit counts, Buy / Equip / Equipped, Next to the mode selection, one row of five weapon
// slots per category with the equipped marker, and the first-visit lesson's pointers.
#include "content/world/WeaponSkins.h"

namespace kage {
class GameObject;
class CanvasHandler;
}  // namespace kage

namespace kage::content {

// Slots in each row, models per kind on the stage: one per variant.
inline constexpr int kWeaponsPerKind = kWeaponVariants;

// Fills the controller's "gearSelection" screen (already registered as GEAR_SELECTION, with its
// title and back button) and puts GearSelection on it. Needs the controller's gameData.
void BuildGearSelection(GameObject& screen, CanvasHandler& canvas);

}  // namespace kage::content
