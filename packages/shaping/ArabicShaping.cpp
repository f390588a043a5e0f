/*
 * Turns Arabic text from typing order into joined letter forms in left-to-right display order. The
 * text goes from UTF-8 to UTF-16, through Shape, then ToVisualOrder, and back. Shaping has to come
 * first, since its options expect logical order. If a conversion, shaping or reordering step
 * reports failure, the caller gets its input back unchanged.
 */
#include "packages/shaping/ArabicShaping.h"

#include <unicode/ubidi.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace kage {
namespace {

using Utf16 = std::vector<UChar>;

// Letters take their joined forms, vowel marks are removed and the text shortened, and European
// digits become Arabic-Indic ones, such as 5 to U+0665.
constexpr uint32_t kShapeOptions = U_SHAPE_LETTERS_SHAPE | U_SHAPE_TASHKEEL_RESIZE |
                                   U_SHAPE_DIGITS_EN2AN | U_SHAPE_DIGIT_TYPE_AN |
                                   U_SHAPE_TEXT_DIRECTION_LOGICAL;

// Lets unique_ptr release the ICU handle on every return path.
struct BidiClose {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

[[nodiscard]] std::optional<Utf16> FromUtf8(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    const auto size = static_cast<int32_t>(utf8.size());
    u_strFromUTF8(nullptr, 0, &length, utf8.data(), size, &status);
    // The measuring call has no buffer, so an overflow status is the normal outcome here; another
    // failure means the input cannot be converted, such as malformed UTF-8.
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    Utf16 text(static_cast<size_t>(length));
    // ICU calls do nothing when handed a failed status, so the overflow must be cleared before the
    // filling call.
    status = U_ZERO_ERROR;
    u_strFromUTF8(text.data(), length, &length, utf8.data(), size, &status);
    if (U_FAILURE(status)) return std::nullopt;
    return text;
}

[[nodiscard]] std::string ToUtf8(const Utf16& text) {
    std::string utf8;
    icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(utf8);
    return utf8;
}

// Calls `write(buffer, capacity, status)` once to measure and once to fill.
template <class Write>
[[nodiscard]] std::optional<Utf16> Produce(Write write) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = write(nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    Utf16 out(static_cast<size_t>(length));
    status = U_ZERO_ERROR;
    // Measuring may overestimate (removed marks are counted), so keep what was written.
    const int32_t written = write(out.data(), length, &status);
    if (U_FAILURE(status)) return std::nullopt;
    out.resize(static_cast<size_t>(std::min(written, length)));
    return out;
}

[[nodiscard]] std::optional<Utf16> Shape(const Utf16& logical) {
    return Produce([&](UChar* out, int32_t capacity, UErrorCode* status) {
        return u_shapeArabic(logical.data(), static_cast<int32_t>(logical.size()), out, capacity,
                             kShapeOptions, status);
    });
}

[[nodiscard]] std::optional<Utf16> ToVisualOrder(const Utf16& shaped) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, BidiClose> bidi(ubidi_open());
    // The first strongly directional character sets the paragraph's direction, with left-to-right
    // if there is none. The handle refers to the text without copying it, so shaped must outlive
    // bidi.
    ubidi_setPara(bidi.get(), shaped.data(), static_cast<int32_t>(shaped.size()), UBIDI_DEFAULT_LTR,
                  nullptr, &status);
    if (U_FAILURE(status)) return std::nullopt;
    return Produce([&](UChar* out, int32_t capacity, UErrorCode* writeStatus) {
        // Mirroring swaps paired signs such as brackets in right-to-left runs, so they still open
        // and close correctly after reordering.
        return ubidi_writeReordered(bidi.get(), out, capacity,
                                    UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS, writeStatus);
    });
}

// Arabic, Arabic Supplement and Arabic Extended-A: the letters a keyboard types.
[[nodiscard]] bool IsArabicLetter(UChar c) {
    // Joined forms such as U+FE8D lie outside these ranges, so letters that are already shaped do
    // not count. Arabic digits and punctuation, such as U+0660 and U+060C, do.
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
           (c >= 0x08A0 && c <= 0x08FF);
}

}  // namespace

std::string ShapeIfArabic(std::string_view logical) {
    const std::optional<Utf16> text = FromUtf8(logical);
    // Text without Arabic must skip shaping, which would also convert its digits: "Level 5" keeps
    // its 5.
    if (!text || std::none_of(text->begin(), text->end(), IsArabicLetter)) {
        return std::string(logical);
    }
    return ShapeArabic(logical);
}

std::string ShapeArabic(std::string_view logical) {
    const std::optional<Utf16> text = FromUtf8(logical);
    // Empty text has nothing to shape and returns before any ICU shaping call.
    if (!text || text->empty()) return std::string(logical);
    const std::optional<Utf16> shaped = Shape(*text);
    if (!shaped) return std::string(logical);
    const std::optional<Utf16> visual = ToVisualOrder(*shaped);
    if (!visual) return std::string(logical);
    return ToUtf8(*visual);
}

}  // namespace kage
