#pragma once
// The gameplay scenes of the two campaigns. Each holds a level object for every mission of
// the first campaign (content/levels/Mission01.json ... Mission20.json, inactive until the
// level loader switches one on) and of the second (EliminationLevels.h), the HUD with its controller and every panel a mission uses,
// the enemy registry, the player spawner, a sun and the mission music. Each names itself as
// the HUD's GameplaySceneName, so Next and Retry reload it. Object names: docs/scenes.md.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage {
class EnemyManager;
class GameOverMenuManager;
class LevelLoader;
class Scene;
}  // namespace kage

namespace kage::content {

inline constexpr std::string_view kStoryOneSceneName = "StoryOne_Levels";
inline constexpr std::string_view kStoryTwoSceneName = "StoryTwo_Levels";
inline constexpr int kMissionCount = 20;

// What every gameplay scene holds, for the scene builders to add their levels to.
struct GameplaySceneParts {
    Scene& scene;
    EnemyManager& registry;
    LevelLoader& loader;  // with no level object yet
    GameOverMenuManager& results;
};

// The language manager, the enemy registry, the HUD naming `sceneName` as its gameplay scene,
// the mission music and an empty level loader.
GameplaySceneParts BuildGameplayScene(Scene& scene, std::string_view sceneName);
// The level object of content/levels/FILENAME.json, inactive, with its LevelManager set up
// from the file; empty when the file is missing or bad (said in the log).
Ref<GameObject> BuildLevelObject(Scene& scene, const std::string& fileName);

void BuildStoryOneScene(Scene& scene);
void BuildStoryTwoScene(Scene& scene);

}  // namespace kage::content
