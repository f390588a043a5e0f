#pragma once
// The boot scene: the splash art with the loading strip, the no-internet popup, the boot
// controller and the run-long managers (ads, analytics, save file, sounds). docs/scenes.md
// has its object tree.
#include <string_view>

namespace kage {
class Scene;
}

namespace kage::content {

inline constexpr std::string_view kBootSceneName = "Boot";

void BuildBootScene(Scene& scene);

}  // namespace kage::content
