#pragma once
// The translation service's answer: a JSON array whose element [0][0][0] is the translated text
// of the query (the first segment of a multi-sentence answer). Needs no engine, so the fuzz
// target can use it.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace kage {

// One translation is a label's text: anything longer is not a translation of a word.
inline constexpr std::size_t kMaxTranslationBytes = 1024;

// The translated text with its control characters removed, or why there is none: a body that
// is not JSON of that shape ("unreadable answer ..."), or a text longer than
// kMaxTranslationBytes ("translation longer than ...").
[[nodiscard]] platform::Result<std::string> ReadTranslationAnswer(std::string_view body);

}  // namespace kage
