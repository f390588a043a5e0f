#pragma once
// The gameplay HUD's player-controls panel, laid out as on a phone: the movement joystick
// bottom left over a camera drag area, the combat buttons bottom right with jump, crouch,
// zoom and lock-on round them, the weapon buttons along the bottom, the health kit and the
// bow's precision display above. Every control is a touch button the mouse and the keys
// press too.
namespace kage {
class GameObject;
class HudMenuManager;
class PlayerUIManager;
}  // namespace kage

namespace kage::content {

// Builds `playerControls` (holding the PlayerUIManager) on `canvas`, wired to `hud`. The
// touch controls stay hidden until the game starts.
PlayerUIManager& BuildPlayerControls(GameObject& canvas, HudMenuManager& hud);
// Makes the panel drive `hero` as the keys do and follow what the hero does (swimming,
// climbing, riding, the bow in hand, the action places).
void LinkPlayerControls(PlayerUIManager& controls, GameObject& hero);

}  // namespace kage::content
