/*
 * Turns a string into placed lines of font runs. Lay splits the text into paragraphs, Items splits
 * those into words and spaces, and Layouter picks a size and fills or cuts the lines. Every width
 * comes from TextLayout::Measure at a given pixel size, so changing the size means laying the
 * lines out again. Items of a line are kept in left-to-right screen order, and right-to-left text
 * is reversed for the steps that need reading order.
 */
#include "engine/render/TextLayout.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Utf8.h"
#include "engine/render/FontLibrary.h"

namespace kage {
namespace {

// A piece of a paragraph: a word (runs that may not be split) or the spaces between words.
struct Item {
    std::vector<FontRun> runs;
    bool space = false;
};

using Paragraph = std::vector<Item>;

bool IsIdeograph(char32_t cp) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(cp), &status);
    return U_SUCCESS(status) &&
           (script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA);
}

bool IsSpace(char32_t cp) {
    // The two no-break spaces count as letters of a word, so no line breaks at them.
    return cp != 0x00A0 && cp != 0x202F && u_isWhitespace(static_cast<UChar32>(cp));
}

void Put(Item& item, int face, char32_t cp) {
    // A change of face starts a new run; otherwise the character extends the last one.
    if (item.runs.empty() || item.runs.back().face != face) item.runs.push_back({face, {}});
    utf8::Append(item.runs.back().text, cp);
}

// Breaks are allowed at spaces and around each ideograph (Chinese and Japanese use no spaces).
Paragraph Items(std::string_view text, std::string_view family) {
    Paragraph items;
    for (const FontRun& run : FontLibrary::Runs(text, family)) {
        for (char32_t cp : utf8::Decode(run.text)) {
            const bool space = IsSpace(cp);
            const bool startsWord = !space && IsIdeograph(cp);
            // A new item starts when text turns to spaces or back, and before an ideograph.
            // Punctuation after an ideograph joins its item and so cannot begin a line.
            if (items.empty() || items.back().space != space || startsWord)
                items.push_back({{}, space});
            Put(items.back(), run.face, cp);
        }
    }
    return items;
}

// Right to left when most strong letters are.
bool IsRightToLeft(std::string_view text) {
    int rtl = 0;
    int ltr = 0;
    for (char32_t cp : utf8::Decode(text)) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(cp));
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) ++rtl;
        if (direction == U_LEFT_TO_RIGHT) ++ltr;
    }
    // A tie, such as text of digits alone, counts as left to right.
    return rtl > ltr;
}

// Measures and places items for one style and one width; a width of 0 or less means no limit. It
// keeps a reference to the style, which must outlive it.
class Layouter {
  public:
    Layouter(const TextStyle& style, float width) : style_(style), width_(width) {}

    [[nodiscard]] float Width(const std::vector<FontRun>& runs, int size) const {
        float sum = 0;
        for (const FontRun& run : runs)
            sum += TextLayout::Measure(run.face, run.text, size, style_.bold);
        return sum;
    }

    [[nodiscard]] float Widest(const std::vector<Paragraph>& paragraphs, int size) const {
        float widest = 0;
        for (const Paragraph& items : paragraphs) {
            for (const Item& item : items) {
                // Spaces are left out because they may be dropped at a break; the widest word
                // decides whether the text can fit.
                if (!item.space) widest = std::max(widest, Width(item.runs, size));
            }
        }
        return widest;
    }

    // The largest size from `size` down to `floor` at which `measure(size)` fits the width.
    template <class Measure>
    [[nodiscard]] int Shrink(int size, int floor, Measure measure) const {
        if (width_ <= 0 || size <= floor) return size;
        const float wide = measure(size);
        if (wide <= width_) return size;
        // Assumes width grows in step with size: 500 wide at size 40 in a room of 400 gives 32.
        // Real glyph widths are not exactly proportional, so the loop below steps down until the
        // text fits or the floor is reached. At the floor it may still be too wide.
        int fitted = static_cast<int>(std::floor(static_cast<float>(size) * width_ / wide));
        // The full size is already known not to fit, hence the upper bound of size - 1.
        fitted = std::clamp(fitted, floor, size - 1);
        while (fitted > floor && measure(fitted) > width_) --fitted;
        return fitted;
    }

    // Greedy filling; right-to-left paragraphs are filled from their right end.
    void Fill(Paragraph items, bool rtl, int size, std::vector<LaidLine>& lines) const {
        if (rtl) std::reverse(items.begin(), items.end());
        // Starting with one empty line makes an empty paragraph come out as a blank line.
        std::vector<Paragraph> filled{{}};
        float lineWidth = 0;
        // Points into `items`, which must not change during the loop. A space waits here until a
        // word follows it on the same line, so spaces at a break or at the end are dropped.
        const Item* pendingSpace = nullptr;
        for (const Item& item : items) {
            if (item.space) {
                pendingSpace = &item;
                continue;
            }
            const float spaceWidth = pendingSpace ? Width(pendingSpace->runs, size) : 0;
            const float wordWidth = Width(item.runs, size);
            Paragraph& line = filled.back();
            // In a width of 100 with spaces of 5, words of 60 and 30 share a line at 95, and a 40
            // would make 140, so it starts the next. A word too wide for an empty line is placed
            // there anyway.
            if (!line.empty() && width_ > 0 && lineWidth + spaceWidth + wordWidth > width_) {
                // Adding a line can move the others in memory, so `line` must not be used after
                // this.
                filled.push_back({item});
                lineWidth = wordWidth;
            } else {
                // Spaces that open the paragraph are kept as an indent.
                if (pendingSpace && (!line.empty() || filled.size() == 1)) {
                    line.push_back(*pendingSpace);
                    lineWidth += spaceWidth;
                }
                line.push_back(item);
                lineWidth += wordWidth;
            }
            pendingSpace = nullptr;
        }
        for (Paragraph& line : filled) {
            // The line was filled in reading order; this puts it back into screen order for Place.
            if (rtl) std::reverse(line.begin(), line.end());
            lines.push_back(Place(line, size));
        }
    }

    [[nodiscard]] LaidLine Place(const Paragraph& line, int size) const {
        LaidLine laid;
        for (const Item& item : line) {
            for (const FontRun& run : item.runs) {
                // Neighbouring runs of one face are joined before measuring, so they are measured
                // and drawn as one string.
                if (!laid.runs.empty() && laid.runs.back().face == run.face) {
                    laid.runs.back().text += run.text;
                } else {
                    laid.runs.push_back({run.face, run.text, 0, 0});
                }
            }
        }
        for (LaidRun& run : laid.runs) {
            run.x = laid.width;
            run.width = TextLayout::Measure(run.face, run.text, size, style_.bold);
            laid.width += run.width;
        }
        return laid;
    }

    // The line cut at its logical end until it fits with an ellipsis there.
    [[nodiscard]] LaidLine Cut(const Paragraph& line, bool rtl, int size) const {
        std::vector<std::pair<int, char32_t>> glyphs;
        for (const Item& item : line) {
            for (const FontRun& run : item.runs) {
                for (char32_t cp : utf8::Decode(run.text)) glyphs.emplace_back(run.face, cp);
            }
        }
        // Puts the logical end at the back, where the loop removes glyphs.
        if (rtl) std::reverse(glyphs.begin(), glyphs.end());
        // If the ellipsis alone is wider than the line, this is negative and the loop removes all
        // the glyphs.
        const float room =
            width_ - TextLayout::Measure(0, TextLayout::kEllipsis, size, style_.bold);
        Paragraph kept;
        // The body runs before the first check because the caller has already found the whole line
        // too wide.
        do {
            // Drop the last glyph with its marks, then the spaces before it.
            while (!glyphs.empty() && FontLibrary::Attaches(glyphs.back().second))
                glyphs.pop_back();
            if (!glyphs.empty()) glyphs.pop_back();
            while (!glyphs.empty() && IsSpace(glyphs.back().second)) glyphs.pop_back();
            kept = {Item{}};
            // Rebuilt from the glyphs on each pass, in screen order, so that the width is that of
            // the text as drawn.
            auto ordered = glyphs;
            if (rtl) std::reverse(ordered.begin(), ordered.end());
            for (auto [face, cp] : ordered) Put(kept.front(), face, cp);
        } while (!glyphs.empty() && Width(kept.front().runs, size) > room);
        Item ellipsis;
        for (char32_t cp : utf8::Decode(TextLayout::kEllipsis)) Put(ellipsis, 0, cp);
        // The logical end of right-to-left text is on the left, so the ellipsis goes first.
        if (rtl) {
            kept.insert(kept.begin(), ellipsis);
        } else {
            kept.push_back(ellipsis);
        }
        return Place(kept, size);
    }

  private:
    const TextStyle& style_;
    float width_;
};

std::vector<std::string> Paragraphs(std::string_view text, bool oneLine) {
    // There is at least one paragraph even for empty text, which lets Lay use front() freely.
    // "a\n" gives "a" and an empty one.
    std::vector<std::string> paragraphs{{}};
    for (char c : text) {
        if (c != '\n') {
            paragraphs.back() += c;
        } else if (oneLine) {
            paragraphs.back() += ' ';
        } else {
            paragraphs.emplace_back();
        }
    }
    return paragraphs;
}

}  // namespace

float TextBlock::Width() const {
    float widest = 0;
    for (const LaidLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

std::string TextBlock::LineText(size_t i) const {
    std::string text;
    for (const LaidRun& run : lines.at(i).runs) text += run.text;
    return text;
}

float TextLayout::Measure(int face, std::string_view text, int pixelSize, bool bold) {
    TTF_Font* font = FontLibrary::Open(face, pixelSize, bold);
    int w = 0;
    int h = 0;
    if (font == nullptr || text.empty() ||
        TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0)
        return 0;
    // The font may be opened at another size than asked for; Scale brings the measured width to
    // the requested one.
    return static_cast<float>(w) * FontLibrary::Scale(face, pixelSize);
}

namespace {

// The smallest size a one- or two-line label shrinks to.
int MinShrunk(int pixelSize) {
    // For small labels this can exceed the size asked for, so callers cap it.
    return std::max(TextLayout::kMinPixelSize,
                    static_cast<int>(std::ceil(static_cast<float>(pixelSize) * Text::kMinShrink)));
}

}  // namespace

TextBlock TextLayout::Lay(std::string_view text, const TextStyle& style, float width) {
    const bool oneLine = style.overflow == TextOverflow::SingleLine;
    std::vector<Paragraph> paragraphs;
    std::vector<bool> rtl;
    for (const std::string& paragraph : Paragraphs(text, oneLine)) {
        paragraphs.push_back(Items(paragraph, style.family));
        rtl.push_back(IsRightToLeft(paragraph));
    }
    Layouter layouter(style, width);
    TextBlock block;
    if (oneLine) {
        const int floor = MinShrunk(style.pixelSize);
        block.pixelSize = layouter.Shrink(
            style.pixelSize, std::min(floor, style.pixelSize),
            [&](int size) { return layouter.Place(paragraphs.front(), size).width; });
        LaidLine line = layouter.Place(paragraphs.front(), block.pixelSize);
        // Reached when even the smallest allowed size is too wide.
        if (width > 0 && line.width > width)
            line = layouter.Cut(paragraphs.front(), rtl.front(), block.pixelSize);
        block.lines.push_back(std::move(line));
    } else {
        // Words are not split, so the size first drops until the widest one fits.
        block.pixelSize =
            layouter.Shrink(style.pixelSize, std::min(kMinPixelSize, style.pixelSize),
                            [&](int size) { return layouter.Widest(paragraphs, size); });
        const auto fill = [&] {
            // Fill appends, so lines from the previous size must go first.
            block.lines.clear();
            for (size_t i = 0; i < paragraphs.size(); ++i)
                layouter.Fill(paragraphs[i], rtl[i], block.pixelSize, block.lines);
        };
        fill();
        if (style.overflow == TextOverflow::TwoLines) {
            // Fitting the widest word may already have gone below the usual minimum; the floor
            // then equals the current size and the loop does not run.
            const int floor = std::min(block.pixelSize, MinShrunk(style.pixelSize));
            // Stops at two lines or at the floor, whichever comes first, so very long text can
            // keep more lines.
            while (block.lines.size() > 2 && block.pixelSize > floor) {
                --block.pixelSize;
                fill();
            }
        }
    }
    // Line metrics come from face 0 at the final size, whatever other faces the text uses; if it
    // cannot be opened, the block keeps its initial values.
    if (TTF_Font* font = FontLibrary::Open(0, block.pixelSize, style.bold)) {
        block.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
        block.ascent = static_cast<float>(TTF_FontAscent(font));
    }
    return block;
}

}  // namespace kage
