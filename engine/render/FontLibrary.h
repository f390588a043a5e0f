#pragma once
// The faces text is drawn with, tried in order for each run of one script: DejaVu Sans (Latin,
// Cyrillic, Greek and most shaped Arabic), Noto Sans Arabic (every Arabic presentation form,
// Urdu's included), Lohit Devanagari (Hindi), WenQuanYi Micro Hei (Chinese, Japanese, Korean)
// and Noto Color Emoji, which emoji try first. A run takes the first face that has all its
// glyphs, so a Latin word next to Chinese keeps its own face; a run no face has whole is split
// glyph by glyph, and a glyph no face has is drawn as U+FFFD, never as a missing-glyph box.
// Faces are opened once per (face, size, bold) and owned by the library.
#include <SDL2/SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

namespace kage {

// A stretch of text drawn by one face.
struct FontRun {
    int face;  // index into FontLibrary::kFamilies
    std::string text;
    friend bool operator==(const FontRun&, const FontRun&) = default;
};

class FontLibrary {
  public:
    static constexpr std::string_view kFamilies[] = {"DejaVu Sans", "Noto Sans Arabic",
                                                     "Lohit Devanagari", "WenQuanYi Micro Hei",
                                                     "Noto Color Emoji"};

    // `utf8Text` cut into runs, each with the face that draws it. `family` names a face of
    // kFamilies to try before the others (a label's chosen font); empty or unknown: none.
    [[nodiscard]] static std::vector<FontRun> Runs(std::string_view utf8Text,
                                                   std::string_view family = {});

    // The face at a pixel size, or nullptr (with one error line per file) if it cannot be
    // opened. A bitmap face comes at its own size: draw it scaled by Scale().
    [[nodiscard]] static TTF_Font* Open(int face, int pixelSize, bool bold);
    // How much what Open() gives must be scaled to stand as tall as `pixelSize` asks.
    [[nodiscard]] static float Scale(int face, int pixelSize);
    // Marks, joiners, variation selectors and emoji modifiers: drawn with the glyph before them.
    [[nodiscard]] static bool Attaches(char32_t cp);
    // The face's index in kFamilies, or -1.
    [[nodiscard]] static int FaceOf(std::string_view family);
};

}  // namespace kage
