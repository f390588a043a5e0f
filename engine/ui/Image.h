#pragma once
// A rectangle in its sprite's colour (times the Graphic colour), optionally only partly
// filled. An empty sprite name draws the plain colour; an unknown one a magenta placeholder.
#include <string>

#include "engine/ui/Graphic.h"

namespace kage {

enum class ImageType { Simple, Filled };
// Horizontal fills from the left, Vertical from the bottom, Radial360 clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
  public:
    std::string sprite;  // a name of the SpriteCatalog
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Over the world the image clears the canvas under it to see-through, a window onto the
    // world below (what is drawn after it still blends over). On a canvas-only frame it is
    // drawn as a plain image, so the screen keeps its look without a world.
    bool cutOut = false;

    // The filled share, 0..1 (other values are clamped); used when type is Filled.
    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // Sizes the object's RectTransform to the sprite's catalog size (no-op without either).
    void SetNativeSize();

  private:
    float fillAmount_ = 1.0f;
};

}  // namespace kage
