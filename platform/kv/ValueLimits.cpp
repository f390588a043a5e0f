/*
 * Decides whether a key and value may be stored, reporting the first limit broken, and turns
 * arbitrary text into a short quoted form for messages.
 */
#include "platform/kv/ValueLimits.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace kage::platform {

std::optional<std::string> ValueLimits::WhyRefused(std::string_view key, const StoredValue& value) {
    if (key.size() > kMaxKeyBytes) {
        return "the key is longer than " + std::to_string(kMaxKeyBytes) + " bytes";
    }
    if (value.type == ValueType::Float && !std::isfinite(value.floatValue)) {
        return "the value is not a finite number";
    }
    if (value.type == ValueType::String && value.stringValue.size() > kMaxTextBytes) {
        return "the text is longer than " + std::to_string(kMaxTextBytes) + " bytes";
    }
    return std::nullopt;
}

std::string ValueLimits::Quoted(std::string_view text, std::size_t maxBytes) {
    const bool cut = text.size() > maxBytes;
    // The cut counts bytes, so it can split a UTF-8 character; the replace handler writes U+FFFD
    // for such bytes where dump would otherwise throw.
    std::string quoted = nlohmann::json(std::string(text.substr(0, maxBytes)))
                             .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return cut ? quoted + "..." : quoted;
}

}  // namespace kage::platform
