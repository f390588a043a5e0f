/*
 * Switches the team-battle level on, then hands over to a coroutine that waits for the HUD to know
 * its current level before using it. The cut scene is marked completed, the hero spawned and the
 * game started, in that order.
 */
#include "game/missions/TeamBattleLoader.h"

#include "engine/core/Debug.h"
#include "game/missions/GameplayInstruction.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/LevelManager.h"
#include "game/missions/PlayerSpawnerMenuManager.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayMode.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {

void TeamBattleLoader::Start() {
    if (PlayerPrefsManager::GetMode() != PlayMode::TeamBattle) return;
    if (!teamBattle || !HudMenuManager::instance) {
        Debug::LogError("TeamBattleLoader: the scene has no team-battle level or no HUD");
        return;
    }
    teamBattle->SetActive(true);
    StartCoroutine(KickOff());
}

Routine TeamBattleLoader::KickOff() {
    co_await WaitUntil(
        [] { return HudMenuManager::instance && HudMenuManager::instance->currentlyActiveLevel; });
    HudMenuManager& hud = *HudMenuManager::instance;
    hud.currentlyActiveLevel->CutSceneCompleted();
    if (hud.playerSpawnerMenuManager) hud.playerSpawnerMenuManager->SpawnPlayer();
    hud.OnClick_StartGame();
    // The battle is already running here; without an instruction line or game data just the
    // objective text is left out.
    GameplayInstruction* line = hud.instructionPopup.get();
    if (line == nullptr || !hud.gameData) co_return;
    line->ShowInstruction(hud.gameData->teamBattleModeObjective);
    // Counted in game time, so a pause that stops the time scale also holds the line.
    co_await WaitForSeconds(kObjectiveSeconds);
    line->HideDialouge();
}

}  // namespace kage
