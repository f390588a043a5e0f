#pragma once
// Lays a label's text out in lines of font runs for a box of a given width: where lines break,
// which face draws each run, and the pixel size after shrinking (see TextOverflow).
// Right-to-left text arrives already in visual order (shaped), so its lines are filled from
// the right end: the first line holds the words read first.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace kage {

struct TextStyle {
    int pixelSize = 28;
    bool bold = false;
    std::string_view family = {};  // a face to try first (FontLibrary::kFamilies)
    TextOverflow overflow = TextOverflow::Wrap;
};

struct LaidRun {
    int face;  // FontLibrary::kFamilies index
    std::string text;
    float x;      // from the line's left end, in canvas pixels
    float width;  // drawn width, scale included
};

struct LaidLine {
    std::vector<LaidRun> runs;
    float width = 0;
};

struct TextBlock {
    int pixelSize = 0;  // the size it is drawn at
    float lineHeight = 0;
    float ascent = 0;  // of the first face: where the baseline lies in each line
    std::vector<LaidLine> lines;

    [[nodiscard]] float Width() const;
    [[nodiscard]] float Height() const { return lineHeight * static_cast<float>(lines.size()); }
    // The text of line `i`, runs joined.
    [[nodiscard]] std::string LineText(size_t i) const;
};

class TextLayout {
  public:
    static constexpr int kMinPixelSize = 6;
    static constexpr std::string_view kEllipsis = "…";

    // `width` <= 0: no limit (nothing wraps, shrinks or is cut).
    [[nodiscard]] static TextBlock Lay(std::string_view text, const TextStyle& style, float width);
    // The drawn width of `text` in one face at a size.
    [[nodiscard]] static float Measure(int face, std::string_view text, int pixelSize, bool bold);
};

}  // namespace kage
