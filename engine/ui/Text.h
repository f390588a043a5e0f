#pragma once
// A label: wrapped inside its RectTransform, centred vertically, aligned horizontally.
#include <string>

#include "engine/ui/Graphic.h"

namespace kage {

enum class TextAlignment { Left, Center, Right };

class Text final : public Graphic {
  public:
    std::string text;
    int fontSize = 28;  // canvas pixels
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;
    // A font by its family name (FontLibrary::kFamilies); empty: chosen by the text's script.
    std::string font;
};

}  // namespace kage
