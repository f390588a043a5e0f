#include "game/missions/HudMenuManager.h"

#include "game/profile/Constants.h"

namespace kage {

void HudMenuManager::OnClick_StartGame() {
    Constants::isGameStarted = true;
    onGameStart.Invoke();
}

}  // namespace kage
