#include "content/scenes/gameplay/ZombieModeScene.h"

#include "content/scenes/gameplay/GameplayScene.h"

namespace kage::content {

void BuildZombieModeScene(Scene& scene) {
    BuildGameplayScene(scene, kZombieModeSceneName);
}

}  // namespace kage::content
