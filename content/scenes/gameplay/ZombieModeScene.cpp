#include "content/scenes/gameplay/ZombieModeScene.h"

#include "content/scenes/gameplay/GameplayScene.h"
#include "content/templates/FighterTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/EnemySpawner.h"
#include "game/combat/StartingWeapon.h"
#include "game/combat/ZombieNightManager.h"
#include "game/missions/LevelLoader.h"

namespace kage::content {
namespace {

constexpr const char* kNightLevelFile = "ZombieMode";

// The night's manager, outside the level it switches on: every EnemySpawner of the level is a
// grave the dead rise from.
void BuildNight(Scene& scene, const Ref<GameObject>& level) {
    auto& night =
        GameObject::Create("ZombieNightManager", scene).AddComponent<ZombieNightManager>();
    night.nightLevel = level;
    night.zombieTemplates = {std::string(kZombieTemplate)};
    if (const GameObject* root = level.get()) {
        for (EnemySpawner* grave : root->GetComponentsInChildren<EnemySpawner>(true))
            night.spawnPoints.emplace_back(grave->transform());
    }
}

}  // namespace

void BuildZombieModeScene(Scene& scene) {
    const GameplaySceneParts parts = BuildGameplayScene(scene, kZombieModeSceneName);
    parts.loader.zombieMode = BuildLevelObject(scene, kNightLevelFile);
    // The night hands the hero the sword at play, as the campaigns' own levels do.
    if (GameObject* night = parts.loader.zombieMode.get()) night->AddComponent<StartingWeapon>();
    BuildNight(scene, parts.loader.zombieMode);
}

}  // namespace kage::content
