/*
 * Writes values as text for the driver's answers. Floats go through Number(float) on their way to
 * plain text, stored prefs and JSON fractions, so a value looks the same in each. Text wraps its
 * string in a JSON value and shares the dump in Json.
 */
#include "app/kage/ValueFormat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kage {

std::string ValueFormat::Bool(bool value) {
    return value ? "true" : "false";
}

std::string ValueFormat::Number(float value) {
    // Negative zero compares equal to zero, so it is caught here as well; to_chars would write
    // "-0".
    if (value == 0.0f) return "0";
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

std::string ValueFormat::Number(long long value) {
    return std::to_string(value);
}

std::string ValueFormat::Text(std::string_view value) {
    return Json(nlohmann::ordered_json(std::string(value)));
}

std::string ValueFormat::Stored(const std::optional<platform::StoredValue>& value) {
    if (!value) return "absent";
    switch (value->type) {
        case platform::ValueType::Int:
            return "int " + Number(static_cast<long long>(value->intValue));
        case platform::ValueType::Float:
            return "float " + Number(value->floatValue);
        case platform::ValueType::String:
            return "string " + Text(value->stringValue);
    }
    return "absent";
}

nlohmann::ordered_json ValueFormat::JsonNumber(float value) {
    // JSON has no infinity or NaN, so these become null.
    if (!std::isfinite(value)) return nullptr;
    // Whole numbers go in as integers, or the document would print 1 as 1.0. Past 2^24 a
    // float's shortest form is no longer its integer digits.
    constexpr float kExactIntegers = 16777216.0f;
    if (std::fabs(value) <= kExactIntegers && std::trunc(value) == value)
        return static_cast<long long>(value);
    // Going through the text drops the digits that widening adds: 0.05f would become
    // 0.05000000074505806, while parsing "0.05" gives a double that prints as 0.05.
    return std::stod(Number(value));
}

std::string ValueFormat::Json(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace kage
