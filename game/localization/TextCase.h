#pragma once
// Case mapping of UTF-8 text with the full Unicode rules of the root locale, so every language
// of the database maps the same way whatever the player's device language is: "ПУСК" <-> "пуск",
// "ΟΔΟΣ" -> "οδος" (final sigma), "İ" -> "i̇", "ı" -> "I", "ß" -> "SS". Text without cased
// letters, and text that is not valid UTF-8, comes back unchanged.
#include <string>
#include <string_view>

namespace kage {

[[nodiscard]] std::string ToLowerCase(std::string_view utf8);
[[nodiscard]] std::string ToUpperCase(std::string_view utf8);
// Every byte belongs to a well-formed UTF-8 sequence.
[[nodiscard]] bool IsValidUtf8(std::string_view text);

}  // namespace kage
