/*
 * Picks one level object by the stored mission index and switches it on.
 */
#include "game/missions/StoryTwoLevelLoader.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/profile/PlayMode.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {

void StoryTwoLevelLoader::Start() {
    if (PlayerPrefsManager::GetMode() != PlayMode::StoryTwo) return;
    int index = PlayerPrefsManager::GetCurrentLevelOfStoryTwo();
    // With five levels the valid indices are 0 to 4, so a stored 5 becomes 0. The sign is tested
    // before the cast.
    if (index < 0 || static_cast<size_t>(index) >= levels.size()) {
        Debug::Log("StoryTwoLevelLoader: no mission index " + std::to_string(index) +
                   " in the second campaign; it starts over at its first mission");
        index = 0;
        PlayerPrefsManager::SetCurrentLevelOfStoryTwo(index);
    }
    // An empty list also arrives here with index 0, so it becomes a null reference and ends in the
    // error below.
    const Ref<GameObject> level =
        levels.empty() ? Ref<GameObject>() : levels[static_cast<size_t>(index)];
    if (!level) {
        Debug::LogError("StoryTwoLevelLoader: the scene has no level object for mission index " +
                        std::to_string(index));
        return;
    }
    level->SetActive(true);
}

}  // namespace kage
