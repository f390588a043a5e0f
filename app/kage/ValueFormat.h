#pragma once
// How the driver writes values in its answers: true/false, numbers in their shortest exact
// form (0.05, 1.5, 100, -3), texts as JSON strings with UTF-8 kept, stored prefs with their
// type ("int 3", "float 1.5", "string \"Ninja\"", "absent").
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/kv/KeyValueStore.h"

namespace kage {

class ValueFormat {
  public:
    [[nodiscard]] static std::string Bool(bool value);
    // The shortest text that reads back as the same float; -0 is written 0.
    [[nodiscard]] static std::string Number(float value);
    [[nodiscard]] static std::string Number(long long value);
    // A JSON string; bytes that are not UTF-8 become U+FFFD.
    [[nodiscard]] static std::string Text(std::string_view value);
    [[nodiscard]] static std::string Stored(const std::optional<platform::StoredValue>& value);
    // A float as a JSON number that prints in the same shortest form (a float stored as
    // itself in a JSON document would print all the digits of its double).
    [[nodiscard]] static nlohmann::ordered_json JsonNumber(float value);
    // One line of JSON, bytes that are not UTF-8 replaced.
    [[nodiscard]] static std::string Json(const nlohmann::ordered_json& value);
};

}  // namespace kage
