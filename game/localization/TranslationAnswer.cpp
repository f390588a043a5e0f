/*
 * Extracts the translated text from the service's JSON answer, removes control characters and
 * limits its length. Each problem comes back as a failed Result whose message says what was wrong.
 */
#include "game/localization/TranslationAnswer.h"

#include <nlohmann/json.hpp>

namespace kage {
namespace {

// Drops U+0000-U+001F, U+007F and U+0080-U+009F; the parser has checked the UTF-8 already.
std::string WithoutControlCharacters(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // These byte values can be tested singly, since UTF-8 never uses them inside a longer
        // sequence.
        if (c < 0x20 || c == 0x7F) continue;
        // C1 controls are encoded as C2 80 to C2 9F.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            // Skips the second byte as well, so no half sequence remains. C2 A0, the no-break
            // space, is kept.
            ++i;
            continue;
        }
        kept += text[i];
    }
    return kept;
}

}  // namespace

platform::Result<std::string> ReadTranslationAnswer(std::string_view body) {
    using R = platform::Result<std::string>;
    // With exceptions turned off, malformed text yields a discarded value instead of a throw.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.is_discarded()) return R::Fail("unreadable answer: not JSON");
    const nlohmann::json* element = &answer;
    // Each pass requires a non-empty array before it steps into the first element: [[["Spielen"]]]
    // ends at "Spielen".
    for (int depth = 0; depth < 3; ++depth) {
        if (!element->is_array() || element->empty()) {
            return R::Fail("unreadable answer: no text at [0][0][0]");
        }
        element = &(*element)[0];
    }
    if (!element->is_string()) return R::Fail("unreadable answer: no text at [0][0][0]");
    std::string text = WithoutControlCharacters(element->get<std::string>());
    // Measured in bytes after the removal, so dropped characters do not count.
    if (text.size() > kMaxTranslationBytes) {
        return R::Fail("translation longer than " + std::to_string(kMaxTranslationBytes) +
                       " bytes");
    }
    return R::Ok(std::move(text));
}

}  // namespace kage
