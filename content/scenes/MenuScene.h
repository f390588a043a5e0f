#pragma once
// The menu scene, for now a title on the canvas and the save-file controller a menu started
// on its own needs. The boot loads it and the gameplay HUD returns to it under one name.
#include <string_view>

namespace kage {
class Scene;
}

namespace kage::content {

inline constexpr std::string_view kMenuSceneName = "Menus";

void BuildMenuScene(Scene& scene);

}  // namespace kage::content
