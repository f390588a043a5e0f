#pragma once
// The menu scene's character selection: the stage with the four characters (each a world
// model with its material and its picture on the canvas), a lock over one not owned, the
// drag-to-rotate hint, the name and four spec bars, the price tag, Buy / Equip / Equipped, and
// a row of four character cards.
namespace kage {
class GameObject;
class CanvasHandler;
}  // namespace kage

namespace kage::content {

// Fills the controller's "characterSelection" screen (already registered as
// CHARACTER_SELECTION, with its title and back button) and puts CharacterButtonToggle and
// CharacterSelection on it, in that order: opening the menu presses card 0 first and then
// shows the equipped character. Needs the controller's gameData and topBar.
void BuildCharacterSelection(GameObject& screen, CanvasHandler& canvas);

}  // namespace kage::content
