#pragma once
// The menu scene's main menu: title, the equipped hero in 3D on a moonlit stage, Play, the menu buttons on the
// left, the daily reward on the right and the small icon buttons at the foot. Built hidden
// under the menus' root and registered as the controller's MAIN_MENU and mainMenuScreen.
namespace kage {
class GameObject;
class CanvasHandler;
}  // namespace kage

namespace kage::content {

// "mainMenuScreen" with its MainMenu. Needs the controller's topBar and exitPopup to exist.
void BuildMainMenu(GameObject& menusRoot, CanvasHandler& canvas);

}  // namespace kage::content
