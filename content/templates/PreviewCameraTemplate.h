#pragma once
// The orbit preview camera the menus make whenever they show a model on a stage: a camera
// with DragMouseOrbit, aimed by the menu that makes it.
#include <string_view>

namespace kage::content {

inline constexpr std::string_view kPreviewCameraTemplate = "PreviewCamera";

void RegisterPreviewCameraTemplate();

}  // namespace kage::content
