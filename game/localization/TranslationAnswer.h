#pragma once
// The translation service's answer: a JSON array whose element [0][0][0] is the translated text
// of the query (the first segment of a multi-sentence answer). Needs no engine, so the fuzz
// target can use it.
#include <optional>
#include <string>
#include <string_view>

namespace kage {

// The translated text, or nothing when the body is not JSON of that shape.
[[nodiscard]] std::optional<std::string> ReadTranslationAnswer(std::string_view body);

}  // namespace kage
