#pragma once
// UTF-8 code points, one at a time.
#include <string>
#include <string_view>

namespace kage::utf8 {

// Decodes the code point at `i` and moves past it; malformed bytes read as themselves.
[[nodiscard]] char32_t Next(std::string_view s, size_t& i);
// All code points of `s`.
[[nodiscard]] std::u32string Decode(std::string_view s);
void Append(std::string& out, char32_t cp);

}  // namespace kage::utf8
