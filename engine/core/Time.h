#pragma once
// Game and real time. The runtime writes these at the start of each frame; game code reads
// them and sets timeScale. Game time (time, deltaTime) stops while timeScale is 0; real time
// (realtimeSinceStartup, unscaledDeltaTime) always runs.
#include <cstdint>

namespace kage {

struct Time {
    static inline float timeScale = 1.0f;
    static inline float deltaTime = 0.0f;          // game seconds of this frame
    static inline float unscaledDeltaTime = 0.0f;  // real seconds of this frame
    static inline float fixedDeltaTime = 0.02f;    // game seconds of one physics step
    static inline double time = 0.0;               // game seconds since start
    static inline double realtimeSinceStartup = 0.0;
    static inline int64_t frameCount = 0;
    static inline float maximumDeltaTime = 1.0f / 3.0f;  // longer frames are clamped

    static void Reset() {
        timeScale = 1.0f;
        deltaTime = unscaledDeltaTime = 0.0f;
        fixedDeltaTime = 0.02f;
        time = realtimeSinceStartup = 0.0;
        frameCount = 0;
    }
};

}  // namespace kage
