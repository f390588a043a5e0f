#include "game/levels/cUTsCENELEVEL20.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/missions/LevelObjectiveMenuManager.h"

namespace kage {

void cUTsCENELEVEL20::Destroyme() {
    // This cut scene cannot be skipped, so nothing else offers play: its end does.
    auto* briefing = FindObjectOfType<LevelObjectiveMenuManager>(true);
    if (briefing != nullptr && briefing->playButton) briefing->playButton->SetActive(true);
    Destroy(gameObject());
}

}  // namespace kage
