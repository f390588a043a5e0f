#pragma once
// Where the 1280x720 canvas sits in a window of another size: scaled to fit, centred, with
// bars on the sides that are too long.
#include <optional>

#include "engine/core/Math.h"

namespace kage {

class Letterbox {
  public:
    // The canvas's area in the window, in window pixels.
    [[nodiscard]] static Rect Fit(int windowWidth, int windowHeight);
    // The canvas point under a window point, or nullopt on the bars.
    [[nodiscard]] static std::optional<Vector2> ToCanvas(Vector2 windowPoint, int windowWidth,
                                                         int windowHeight);
};

}  // namespace kage
