/*
 * Tests and raises whichever flag the caller names by member pointer; without a save-file
 * controller nothing can be remembered, so the hint is hidden.
 */
#include "game/menus/FirstVisitHint.h"

#include "game/profile/PlayerDataController.h"

namespace kage {

void FirstVisitHint::Show(const Ref<GameObject>& hint, Flag visited) {
    PlayerDataController* saveFile = PlayerDataController::instance.get();
    const bool first = saveFile != nullptr && !(saveFile->playerData.*visited);
    if (first) {
        saveFile->playerData.*visited = true;
        saveFile->Save();
    }
    if (GameObject* object = hint.get()) object->SetActive(first);
}

}  // namespace kage
