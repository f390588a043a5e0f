#include "content/scenes/gameplay/DefendTheBaseScene.h"

#include "content/scenes/gameplay/EliminationLevels.h"
#include "content/scenes/gameplay/GameplayScene.h"

namespace kage::content {

void BuildDefendTheBaseScene(Scene& scene) {
    const GameplaySceneParts parts = BuildGameplayScene(scene, kDefendTheBaseSceneName);
    BuildTeamBattleLevel(parts);
}

}  // namespace kage::content
