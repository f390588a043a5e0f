/*
 * Registers the level with the HUD and clears away its cut scene when told to.
 */
#include "game/missions/LevelManager.h"

#include "engine/core/Debug.h"
#include "game/missions/HudMenuManager.h"

namespace kage {

void LevelManager::Start() {
    // Looked up in Start because the HUD sets its instance in Awake; without one, the briefing is
    // not opened from here.
    HudMenuManager* hud = HudMenuManager::instance.get();
    if (hud == nullptr) {
        Debug::LogError("LevelManager: level '" + gameObject().name +
                        "' has no HUD to register with");
        return;
    }
    hud->SetCurrentLevel(*this);
}

void LevelManager::CutSceneCompleted() {
    for (const Ref<GameObject>& object : cutSceneObjects) {
        if (object) object->SetActive(false);
    }
}

}  // namespace kage
