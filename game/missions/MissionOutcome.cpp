/*
 * Both endings write the win and level flags before they ask the HUD for its game over; in a scene
 * without a HUD the flags still change.
 */
#include "game/missions/MissionOutcome.h"

#include "game/missions/HudMenuManager.h"
#include "game/profile/Constants.h"

namespace kage {

void MissionOutcome::Victory(float delay) {
    Constants::isPlayerWin = true;
    Constants::isLevelMode = true;
    GameOver(delay);
}

void MissionOutcome::Defeat(float delay) {
    Constants::isPlayerWin = false;
    Constants::isLevelMode = true;
    GameOver(delay);
}

void MissionOutcome::GameOver(float delay) {
    if (HudMenuManager::instance) HudMenuManager::instance->GameOver(delay);
}

}  // namespace kage
