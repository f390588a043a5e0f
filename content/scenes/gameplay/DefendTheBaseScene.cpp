#include "content/scenes/gameplay/DefendTheBaseScene.h"

#include "content/scenes/gameplay/GameplayScene.h"

namespace kage::content {

void BuildDefendTheBaseScene(Scene& scene) {
    BuildGameplayScene(scene, kDefendTheBaseSceneName);
}

}  // namespace kage::content
