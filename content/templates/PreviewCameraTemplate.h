#pragma once
// The orbit preview cameras the menus make whenever they show a model on a stage: a camera
// with DragMouseOrbit, aimed by the menu that makes it. The armory's camera only orbits; the
// main menu's and the character screen's are the main camera while they live, so the world
// renderer draws their stage under the canvas (the character screen's shifted onto its stage
// box at the left).
#include <string_view>

namespace kage::content {

inline constexpr std::string_view kPreviewCameraTemplate = "PreviewCamera";
inline constexpr std::string_view kMainMenuCameraTemplate = "MainMenuCamera";
inline constexpr std::string_view kCharacterCameraTemplate = "CharacterCamera";

void RegisterPreviewCameraTemplate();

}  // namespace kage::content
