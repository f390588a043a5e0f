#pragma once
// The gameplay scenes of the two campaigns. Each holds a level object for every mission of
// the first campaign (content/levels/Mission01.json ... Mission20.json, inactive until the
// level loader switches one on), the HUD with its controller and every panel a mission uses,
// the enemy registry, the player spawner, a sun and the mission music. Each names itself as
// the HUD's GameplaySceneName, so Next and Retry reload it. Object names: docs/scenes.md.
#include <string_view>

namespace kage {
class Scene;
}

namespace kage::content {

inline constexpr std::string_view kStoryOneSceneName = "StoryOne_Levels";
inline constexpr std::string_view kStoryTwoSceneName = "StoryTwo_Levels";
inline constexpr int kMissionCount = 20;

void BuildStoryOneScene(Scene& scene);
void BuildStoryTwoScene(Scene& scene);

}  // namespace kage::content
