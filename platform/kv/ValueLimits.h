#pragma once
// What the profile store refuses to hold. A refused value never reaches memory or a commit,
// so one bad write cannot block the writes that follow it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/kv/KeyValueStore.h"

namespace kage::platform {

class ValueLimits {
  public:
    static constexpr std::size_t kMaxKeyBytes = 256;
    static constexpr std::size_t kMaxTextBytes = 1 << 20;

    // Why `value` may not be stored under `key`, or nothing when it may.
    [[nodiscard]] static std::optional<std::string> WhyRefused(std::string_view key,
                                                               const StoredValue& value);

    // `text` as a JSON string, cut to its first `maxBytes` bytes: safe in one log line.
    [[nodiscard]] static std::string Quoted(std::string_view text, std::size_t maxBytes = 64);
};

}  // namespace kage::platform
