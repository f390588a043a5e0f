/*
 * Cuts outside text to a byte limit and lets the JSON library quote it.
 */
#include "platform/MessageText.h"

#include <nlohmann/json.hpp>

namespace kage::platform {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

}  // namespace

std::string MessageText(std::string_view text, std::size_t maxBytes) {
    const bool cut = text.size() > maxBytes;
    if (cut) {
        // text[end] is the first byte dropped; while it continues a character, the cut moves back.
        // "aé" with a limit of 2 is cut to "a".
        size_t end = maxBytes;
        while (end > 0 && IsContinuationByte(text[end])) --end;
        text = text.substr(0, end);
    }
    const nlohmann::json quoted = std::string(text);
    return quoted.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
           (cut ? "..." : "");
}

std::string MessagePath(const std::filesystem::path& path) {
    return MessageText(path.string(), kMessagePathBytes);
}

}  // namespace kage::platform
