#pragma once
// The state of the mission being played. Mission rules (enemy registry, triggers, clock) set
// them; the results screen reads them once and clears them. They live for the whole run.

namespace kage {

class Constants {
  public:
    static inline bool isGameOver = false;
    static inline bool isPlayerWin = false;
    static inline bool isLevelMode = false;
    static inline bool isPvPMode = false;
    static inline bool isDefendBaseMode = false;
    static inline bool isZombieMode = false;
    static inline bool isGameStarted = false;
    static inline bool isTimeOver = false;

    // All eight back to false: no mission is being played.
    static void ClearMissionFlags() {
        isGameOver = isPlayerWin = isLevelMode = isPvPMode = false;
        isDefendBaseMode = isZombieMode = isGameStarted = isTimeOver = false;
    }
};

}  // namespace kage
