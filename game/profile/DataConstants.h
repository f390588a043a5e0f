#pragma once
// Run-wide flags that are not part of a mission.

namespace kage {

class DataConstants {
  public:
    // Set once the app-open ad was requested; never cleared, so it is asked for once per run.
    static inline bool isAppOpenShown = false;
    // Set once the player was told that this run's progress will not be saved.
    static inline bool isProfileNotSavedShown = false;
};

}  // namespace kage
