/*
 * Keeps the registered fighters in lists and turns deaths into mission results. An enemy's death
 * takes its entry out, and once the list is empty the mission index decides whether that kill
 * wins. Listeners of onEnemyDead are told after that decision, whichever way it went.
 */
#include "game/combat/EnemyManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/missions/MissionOutcome.h"
#include "game/profile/Constants.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/character/AIController.h"

namespace kage {
namespace {

void MarkRegistered(GameObject& fighter) {
    if (auto* ai = fighter.GetComponent<AIController>()) ai->registered = true;
}

}  // namespace

void EnemyManager::AddEnemy(GameObject& enemy) {
    currentEnemies.emplace_back(enemy);
    MarkRegistered(enemy);
}

void EnemyManager::AddCompanion(GameObject& companion) {
    currentCompanion.emplace_back(companion);
    MarkRegistered(companion);
}

void EnemyManager::EnemyKilled(GameObject& enemy) {
    // Only the first match goes: an enemy registered twice needs two reports to leave the list.
    const auto it = std::find_if(currentEnemies.begin(), currentEnemies.end(),
                                 [&](const Ref<GameObject>& o) { return o.get() == &enemy; });
    if (it != currentEnemies.end()) currentEnemies.erase(it);
    const int mission = PlayerPrefsManager::GetCurrentLevelOfStoryOne();
    // The size is read after the removal, so with three enemies the second death switches level20
    // on.
    if (mission == kFortressMission && currentEnemies.size() == 1 && level20)
        level20->SetActive(true);
    if (!currentEnemies.empty()) return;
    if (LastKillWins(mission)) MissionOutcome::Victory(kGameOverDelay);
    if (onEnemyDead.HasListeners()) onEnemyDead.Invoke();
}

bool EnemyManager::LastKillWins(int mission) {
    switch (mission) {
        case 1:
        case 6:
        case 14:
        case 18:
        case kFortressMission:
            return false;
        // The banners decide once one of them has been taken (its tag changed); with every
        // banner taken before the last enemy fell, no banner is left to decide, so this kill does.
        case kBannerMission: {
            const size_t untaken = GameObject::FindGameObjectsWithTag("Flag").size();
            return untaken == kBannerCount || untaken == 0;
        }
        default:
            return true;
    }
}

void EnemyManager::PlayerKilled() {
    // Both flags are cleared first, so the request finds neither a win nor a time-out recorded.
    Constants::isPlayerWin = false;
    Constants::isTimeOver = false;
    MissionOutcome::GameOver(kGameOverDelay);
}

}  // namespace kage
