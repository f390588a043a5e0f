#pragma once
// The menu scene's mode selection and level selection: two full-screen menus, built hidden
// under the menus' root, each registered in the controller's menu list at its MenuNames slot
// (the level selection also as the controller's levelSelection). Their loading screens use the
// controller's loading panel, so build that panel first.
namespace kage {
class GameObject;
class CanvasHandler;
}  // namespace kage

namespace kage::content {

// "modeSelection": four mode cards (campaign with its progress bar, team battle and defend the
// base with their lock badges, zombie), Next and back.
void BuildModeSelection(GameObject& menusRoot, CanvasHandler& canvas);
// "levelSelection": the mission map in pages of five with page arrows, and the mission card
// with Play.
void BuildLevelSelection(GameObject& menusRoot, CanvasHandler& canvas);

}  // namespace kage::content
