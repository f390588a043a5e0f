/*
 * Places the fixed-size canvas in a window; ToCanvas inverts the placement that Fit computes.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace kage {
namespace {
constexpr auto kWidth = static_cast<float>(Canvas::kReferenceWidth);
constexpr auto kHeight = static_cast<float>(Canvas::kReferenceHeight);
}  // namespace

Rect Letterbox::Fit(int windowWidth, int windowHeight) {
    auto w = static_cast<float>(windowWidth);
    auto h = static_cast<float>(windowHeight);
    // The tighter axis sets the scale: a 1600x720 window gives min(1.25, 1) = 1, leaving 160-pixel
    // bars left and right.
    float scale = std::min(w / kWidth, h / kHeight);
    float fitW = kWidth * scale;
    float fitH = kHeight * scale;
    return {(w - fitW) / 2, (h - fitH) / 2, fitW, fitH};
}

std::optional<Vector2> Letterbox::ToCanvas(Vector2 windowPoint, int windowWidth, int windowHeight) {
    Rect area = Fit(windowWidth, windowHeight);
    // A zero-sized window gives an area of zero width, which must not reach the divisions below.
    if (area.width <= 0 || !area.Contains(windowPoint)) return std::nullopt;
    return Vector2{(windowPoint.x - area.x) * kWidth / area.width,
                   (windowPoint.y - area.y) * kHeight / area.height};
}

}  // namespace kage
