#pragma once
// The scene of the defend-the-base mode and of team battle: the gameplay scene's HUD and
// registry with the base's level object, which the level loader switches on in mode 4.
// Object names: docs/scenes.md.
#include <string_view>

namespace kage {
class Scene;
}

namespace kage::content {

inline constexpr std::string_view kDefendTheBaseSceneName = "DefendTheBase";

void BuildDefendTheBaseScene(Scene& scene);

}  // namespace kage::content
