#pragma once
// A label inside its RectTransform, aligned horizontally. Centred vertically while it fits;
// text taller than the rectangle starts at its top and runs on below it.
#include <string>

#include "engine/ui/Graphic.h"

namespace kage {

enum class TextAlignment { Left, Center, Right };

enum class TextOverflow {
    // Lines break between words (and between ideographs); a word wider than the rectangle
    // shrinks the whole text until it fits.
    Wrap,
    // One line: shrunk to fit down to kMinShrink of fontSize, then cut with an ellipsis.
    SingleLine,
    // As Wrap, and shrunk further (down to kMinShrink of fontSize) until it takes at most two
    // lines: a caption with something right under it.
    TwoLines,
};

class Text final : public Graphic {
  public:
    std::string text;
    int fontSize = 28;  // canvas pixels
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;
    TextOverflow overflow = TextOverflow::Wrap;
    // A face to try first, by family name (FontLibrary::kFamilies); empty: by each run's script.
    std::string font;

    static constexpr float kMinShrink = 0.6f;
};

}  // namespace kage
