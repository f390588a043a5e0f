#pragma once
// The scene of the zombie mode: the gameplay scene's HUD and registry with the night's level
// object, which the scene itself switches on (the level loader leaves mode 5 to it).
// Object names: docs/scenes.md.
#include <string_view>

namespace kage {
class Scene;
}

namespace kage::content {

inline constexpr std::string_view kZombieModeSceneName = "ZombieMode";

void BuildZombieModeScene(Scene& scene);

}  // namespace kage::content
