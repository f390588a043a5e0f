#pragma once
// The rectangle of a UI object in canvas pixels (1280x720 reference, y grows downwards).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kage {

class RectTransform final : public Component {
  public:
    // x, y: offset of the top-left corner from the nearest ancestor RectTransform's top-left
    // (from the canvas origin when no ancestor has one); width, height in canvas pixels.
    // The object's Transform localScale (x, y) scales the rectangle about its centre, and
    // everything inside it with it: a child follows its parents' scales.
    Rect rect;

    explicit RectTransform(Rect r = {}) : rect(r) {}

    // The rectangle in canvas coordinates, after every scale from here up to the canvas.
    [[nodiscard]] Rect WorldRect() const;
    // The product of the scales from here up to the canvas (text is drawn at its size times
    // this).
    [[nodiscard]] Vector2 WorldScale() const;
    // The nearest RectTransform above this one, or nullptr.
    [[nodiscard]] RectTransform* parentRect() const;
};

}  // namespace kage
