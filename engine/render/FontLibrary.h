#pragma once
// The fonts text is drawn with, picked by the script of the text: DejaVu Sans for Latin,
// Cyrillic, Greek and (already shaped) Arabic, Lohit Devanagari for Hindi, WenQuanYi Micro Hei
// for Chinese, Japanese and Korean. Fonts are opened once per (file, size, bold).
#include <SDL2/SDL_ttf.h>

#include <string_view>

namespace kage {

class FontLibrary {
  public:
    // The font for this text at a pixel size, or nullptr (with one error line per file) if it
    // cannot be opened. Owned by the library.
    // `family` names one of kFamilies to use whatever the script; empty or unknown: by script.
    [[nodiscard]] static TTF_Font* For(std::string_view utf8Text, int pixelSize, bool bold,
                                       std::string_view family = {});

    static constexpr std::string_view kFamilies[] = {"DejaVu Sans", "Lohit Devanagari",
                                                     "WenQuanYi Micro Hei"};
};

}  // namespace kage
