/*
 * Turns level files into level objects with a victory rule and a starting weapon, and hands them
 * to the loaders that switch them on. A file that fails to load travels on as an empty Ref.
 */
#include "content/scenes/gameplay/EliminationLevels.h"

#include <string>

#include "engine/scene/Scene.h"
#include "game/combat/EliminationVictory.h"
#include "game/combat/StartingWeapon.h"
#include "game/missions/LevelLoader.h"
#include "game/missions/StoryTwoLevelLoader.h"
#include "game/missions/TeamBattleLoader.h"

namespace kage::content {
namespace {

// Pads to two digits: index 0 gives StoryTwo01, index 9 gives StoryTwo10.
std::string StoryTwoFileName(int index) {
    const int number = index + 1;
    return (number < 10 ? "StoryTwo0" : "StoryTwo") + std::to_string(number);
}

Ref<GameObject> BuildEliminationLevel(Scene& scene, const std::string& fileName) {
    Ref<GameObject> level = BuildLevelObject(scene, fileName);
    if (!level) return level;
    level->AddComponent<EliminationVictory>();
    level->AddComponent<StartingWeapon>();
    return level;
}

}  // namespace

void BuildSecondCampaignLevels(const GameplaySceneParts& parts) {
    auto& loader =
        GameObject::Create("StoryTwoLevelLoader", parts.scene).AddComponent<StoryTwoLevelLoader>();
    // Empty Refs are pushed too, so levels[i] stays mission i + 1 even when an earlier file is
    // bad.
    for (int i = 0; i < kStoryTwoMissionCount; ++i)
        loader.levels.push_back(BuildEliminationLevel(parts.scene, StoryTwoFileName(i)));
}

void BuildTeamBattleLevel(const GameplaySceneParts& parts) {
    // Both loaders receive the same Ref and so share one level object.
    parts.loader.teamBattle = BuildEliminationLevel(parts.scene, "TeamBattle");
    GameObject::Create("TeamBattleLoader", parts.scene)
        .AddComponent<TeamBattleLoader>()
        .teamBattle = parts.loader.teamBattle;
}

}  // namespace kage::content
