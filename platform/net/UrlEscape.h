#pragma once
#include <string>
#include <string_view>

namespace kage::platform {

// Percent-encodes every byte except the unreserved A-Z a-z 0-9 - _ . ~, with uppercase hex
// digits, so any text can go into a query value: "a b&c" -> "a%20b%26c". UTF-8 text is
// encoded byte by byte ("é" -> "%C3%A9").
[[nodiscard]] std::string UrlEscape(std::string_view text);

}  // namespace kage::platform
