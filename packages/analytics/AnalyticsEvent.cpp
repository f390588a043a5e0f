/*
 * Writes an event as ordered JSON, tagging each parameter with the type its variant holds, and
 * looks parameters up by name.
 */
#include "packages/analytics/AnalyticsEvent.h"

#include <type_traits>

namespace kage {
namespace {

nlohmann::ordered_json TypedValue(const AnalyticsParameter::Value& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(v)>;
            // The last branch covers double by elimination, so another alternative added to Value
            // would need its own test here.
            const char* type = std::is_same_v<T, std::string> ? "string"
                               : std::is_same_v<T, int64_t>   ? "int"
                                                              : "double";
            return {{"type", type}, {"value", v}};
        },
        value);
}

}  // namespace

nlohmann::ordered_json AnalyticsEvent::ToJson() const {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // When a name is repeated, the later value overwrites the earlier one here, whereas Find
    // returns the first.
    for (const auto& p : params) parameters[p.name] = TypedValue(p.value);
    return {{"time", time}, {"name", name}, {"params", parameters}};
}

const AnalyticsParameter* AnalyticsEvent::Find(std::string_view parameterName) const {
    for (const auto& p : params) {
        if (p.name == parameterName) return &p;
    }
    return nullptr;
}

}  // namespace kage
