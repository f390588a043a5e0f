#pragma once
// The results panel of a gameplay scene ("gameOverMenu", GameOverMenuManager): the collect
// panel and the campaign victory, the first mission's victory, the defend-the-base and zombie
// victories, the defeat with its skip popup, the rate-us popup. Hidden until the HUD opens it.
// Object names are listed in docs/scenes.md.
namespace kage {
class GameObject;
class GameOverMenuManager;
class HudMenuManager;
}  // namespace kage

namespace kage::content {

// Builds the panel under `canvas`; `viewAdMenu` and `countdownText` are the HUD's countdown,
// which the results share.
GameOverMenuManager& BuildResultsPanel(GameObject& canvas, HudMenuManager& hud);

}  // namespace kage::content
