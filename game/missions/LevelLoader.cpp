/*
 * Chooses what the gameplay scene plays from the profile's mode, or from levelNumber when testing.
 * Start does all the work once: it activates the level object through ActivateMission or the
 * defend-the-base object directly, then reports the start.
 */
#include "game/missions/LevelLoader.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/missions/AnalyticsManager.h"
#include "game/profile/PlayMode.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {
namespace {

void LogMissionStart(std::string_view prefix) {
    AnalyticsManager* analytics = AnalyticsManager::Instance.get();
    if (analytics == nullptr) return;
    analytics->LogMissionStart(
        AnalyticsManager::MissionInfo(prefix, PlayerPrefsManager::GetCurrentLevelOfStoryOne()));
}

}  // namespace

void LevelLoader::Start() {
    if (testingGame) {
        // The setting is one-based and the list zero-based: levelNumber 1 activates levels[0]. A
        // test run returns before any start is reported.
        ActivateMission(levelNumber - 1);
        return;
    }
    switch (PlayerPrefsManager::GetMode()) {
        case PlayMode::StoryOne:
            levelToLoad = PlayerPrefsManager::GetCurrentLevelOfStoryOne();
            // Reported only when a level object was really switched on, so a bad mission index
            // leaves an error line and no start in analytics.
            if (ActivateMission(levelToLoad)) LogMissionStart(AnalyticsManager::kLevelStart);
            return;
        case PlayMode::DefendTheBase:
            if (defendTheBase) defendTheBase->SetActive(true);
            LogMissionStart(AnalyticsManager::kDefendTheBaseStart);
            return;
        default:  // modes 2, 3, 5: the scene shows what it authored
            return;
    }
}

bool LevelLoader::ActivateMission(int index) const {
    // An empty slot counts as unknown, just like an index out of range: with 20 levels, only 0 to
    // 19 can pass.
    const bool known = index >= 0 && static_cast<size_t>(index) < levels.size() &&
                       levels[static_cast<size_t>(index)];
    if (!known) {
        Debug::LogError("LevelLoader: the scene has no level object for mission index " +
                        std::to_string(index));
        return false;
    }
    levels[static_cast<size_t>(index)]->SetActive(true);
    return true;
}

}  // namespace kage
