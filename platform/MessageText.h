#pragma once
// Outside text (a file name, a JSON key, an address) as it may appear in an error message: cut
// to a readable length and quoted, so no value can flood a terminal or forge a line of its own.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kage::platform {

inline constexpr std::size_t kMessageTextBytes = 80;
// A path keeps more: its end names the file.
inline constexpr std::size_t kMessagePathBytes = 256;

// `text` as a JSON string ("a\nb" -> "\"a\\nb\""); past `maxBytes` it is cut at a character
// boundary and "..." follows the closing quote. Bytes that are not UTF-8 become U+FFFD.
[[nodiscard]] std::string MessageText(std::string_view text,
                                      std::size_t maxBytes = kMessageTextBytes);
// The same for a path, with room for kMessagePathBytes.
[[nodiscard]] std::string MessagePath(const std::filesystem::path& path);

}  // namespace kage::platform
