#pragma once
// Named input axes ("Mouse X", "Horizontal", ...). A window or the headless driver holds an
// axis at a value for a number of frames; game code reads GetAxis each frame.
#include <string>
#include <string_view>

namespace kage {

class Input {
public:
    [[nodiscard]] static float GetAxis(std::string_view name);
    // Holds `name` at `value` for the next `frames` frames, then it returns to 0.
    static void HoldAxis(std::string_view name, float value, int frames);
    // Counts a frame down; the runtime host calls it after each frame.
    static void EndFrame();
    static void Reset();
};

}  // namespace kage
