#pragma once
// How long the last frame took, as the host measured it: the whole frame, the game's logic
// (Runtime::Tick) and drawing and presenting it. Milliseconds of real time; 0 for what the
// host does not do (a headless run draws only when asked).
namespace kage {

struct FrameTimings {
    static inline double frameMs = 0;
    static inline double logicMs = 0;
    static inline double renderMs = 0;
};

}  // namespace kage
