/*
 * Pairs a name with one of three value types, chosen by constructor overload from the argument: 3
 * is stored as an int64_t, 3.5f as a double and a literal as a std::string.
 */
#pragma once
// A named event parameter: a text, an integer or a floating-point value.
#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

namespace kage {

struct AnalyticsParameter {
    using Value = std::variant<std::string, int64_t, double>;

    std::string name;
    Value value;

    AnalyticsParameter(std::string parameterName, std::string text)
        : name(std::move(parameterName)), value(std::move(text)) {}
    // The text must not be null, because a std::string is built from it.
    AnalyticsParameter(std::string parameterName, const char* text)
        : name(std::move(parameterName)), value(std::string(text)) {}
    // bool is an integral type too, so true is stored as 1.
    template <std::integral T>
    AnalyticsParameter(std::string parameterName, T number)
        : name(std::move(parameterName)), value(static_cast<int64_t>(number)) {}
    template <std::floating_point T>
    AnalyticsParameter(std::string parameterName, T number)
        : name(std::move(parameterName)), value(static_cast<double>(number)) {}

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

}  // namespace kage
