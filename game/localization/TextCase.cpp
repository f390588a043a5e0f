/*
 * Changes the case of UTF-8 text through ICU. Both public mappings share MapCase, which checks the
 * bytes, converts them to ICU's string, applies the mapping in place and converts back. The whole
 * string is mapped at once because a result can depend on neighbouring letters or change in
 * length.
 */
#include "game/localization/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace kage {
namespace {

template <class Map>
[[nodiscard]] std::string MapCase(std::string_view utf8, Map map) {
    // Decoding would turn invalid bytes into U+FFFD; such text is left as it is.
    if (!IsValidUtf8(utf8)) return std::string(utf8);
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    map(text);
    std::string mapped;
    text.toUTF8String(mapped);
    return mapped;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        // U8_NEXT moves i past the sequence it reads and sets c negative when that sequence is
        // ill-formed.
        U8_NEXT(bytes, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

std::string ToLowerCase(std::string_view utf8) {
    return MapCase(utf8, [](icu::UnicodeString& t) { t.toLower(icu::Locale::getRoot()); });
}

std::string ToUpperCase(std::string_view utf8) {
    return MapCase(utf8, [](icu::UnicodeString& t) { t.toUpper(icu::Locale::getRoot()); });
}

}  // namespace kage
