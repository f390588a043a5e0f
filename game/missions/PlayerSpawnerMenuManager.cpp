/*
 * Turns the level's spawn point and the template names in the game data into a hero and a camera
 * rig, then points the camera and, if the level asks for it, the minimap at the hero. It needs the
 * HUD, its current level with a spawn point, and the game data; lacking one, it logs an error and
 * creates nothing.
 */
#include "game/missions/PlayerSpawnerMenuManager.h"

#include "engine/core/Debug.h"
#include "engine/scene/Templates.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/LevelManager.h"
#include "packages/character/ThirdPersonCamera.h"
#include "packages/minimap/MiniMap.h"

namespace kage {

void PlayerSpawnerMenuManager::SpawnPlayer() {
    if (isSpawned) return;
    const HudMenuManager* hud = hudMenu.get();
    const LevelManager* level = hud ? hud->currentlyActiveLevel.get() : nullptr;
    if (level == nullptr || !level->playerInsPos || !hud->gameData) {
        Debug::LogError(
            "PlayerSpawnerMenuManager: no level with a spawn point and game data to spawn in");
        return;
    }
    currentMainCamera = Instantiate(hud->gameData->cameraWarriorWithHorse);
    const Transform& spawn = level->playerInsPos->transform();
    currentPlayer =
        Instantiate(hud->gameData->warriorWithoutHorse, spawn.position(), spawn.rotation());
    if (currentMainCamera && currentPlayer) {
        if (auto* camera = currentMainCamera->GetComponent<ThirdPersonCamera>())
            camera->SetTarget(currentPlayer->transform());
    }
    if (level->useMinimap) FollowOnMinimap();
    // Set after the checks have passed, so a call that came too early can be repeated later.
    isSpawned = true;
}

void PlayerSpawnerMenuManager::FollowOnMinimap() const {
    MiniMap* map = hudMenu->miniMap.get();
    if (map == nullptr || !currentPlayer) return;
    map->gameObject().SetActive(true);
    map->hero = currentPlayer->transform();
}

}  // namespace kage
