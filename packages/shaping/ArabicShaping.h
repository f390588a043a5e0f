#pragma once
// Arabic-script text made ready for a widget that neither joins letters nor reorders
// right-to-left runs: letters become their contextual presentation forms (U+FB50..U+FEFF),
// diacritic marks (tashkeel) are dropped, European digits become Arabic-Indic digits, and the
// result is in visual order, to be drawn left to right.
#include <string>
#include <string_view>

namespace kage {

// `logical` is UTF-8 in reading order. Text that is not valid UTF-8, or that ICU cannot shape,
// comes back unchanged.
[[nodiscard]] std::string ShapeArabic(std::string_view logical);

// ShapeArabic for text that holds Arabic-script letters (what a player typed, say); any other
// text comes back unchanged, since shaping would also turn its digits into Arabic-Indic ones.
[[nodiscard]] std::string ShapeIfArabic(std::string_view logical);

}  // namespace kage
