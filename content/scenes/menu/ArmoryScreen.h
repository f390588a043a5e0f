#pragma once
// The menu scene's weapon selection (the armory): six category tabs, the weapon stage with the
// hero, the shown weapon, its lock and price tag, the name and spec bars with the grenade and
// health-kit counts, Buy / Equip / Equipped, Next to the mode selection, one row of five weapon
// slots per category with the equipped marker, and the first-visit lesson's pointers.
namespace kage {
class GameObject;
class CanvasHandler;
}  // namespace kage

namespace kage::content {

inline constexpr int kWeaponsPerKind = 5;  // slots in each row, models per kind on the stage

// Fills the controller's "gearSelection" screen (already registered as GEAR_SELECTION, with its
// title and back button) and puts GearSelection on it. Needs the controller's gameData.
void BuildGearSelection(GameObject& screen, CanvasHandler& canvas);

}  // namespace kage::content
