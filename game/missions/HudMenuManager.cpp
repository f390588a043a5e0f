#include "game/missions/HudMenuManager.h"

#include "game/missions/PlayerSpawnerMenuManager.h"
#include "game/profile/Constants.h"

namespace kage {

void HudMenuManager::OnClick_StartGame() {
    Constants::isGameStarted = true;
    onGameStart.Invoke();
}

void HudMenuManager::GameOver(float delayTime) {
    Invoke([this] { OpenGameOverMenu(); }, delayTime);
}

void HudMenuManager::OpenGameOverMenu() {
    if (gameOverMenu) gameOverMenu->SetActive(true);
}

void HudMenuManager::OpenHealthKitMenu() {
    if (healthKitStoreMenu && !healthKitStoreMenu->activeSelf()) healthKitStoreMenu->SetActive(true);
}

GameObject* HudMenuManager::currentPlayer() const {
    return playerSpawnerMenuManager ? playerSpawnerMenuManager->currentPlayer.get() : nullptr;
}

}  // namespace kage
