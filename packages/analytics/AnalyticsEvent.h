#pragma once
// One sent analytics event, and its JSON form: the line written to analytics.jsonl and what
// the driver's `analytics` prints.
//   {"time": 12.5, "name": "mission_start",
//    "params": {"mission_info": {"type": "string", "value": "level_start_01"}}}
// "time" is real seconds since start; a parameter's "type" is "string", "int" or "double";
// parameters keep the order they were given in.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "packages/analytics/AnalyticsParameter.h"

namespace kage {

struct AnalyticsEvent {
    double time = 0;
    std::string name;
    std::vector<AnalyticsParameter> params;

    [[nodiscard]] nlohmann::ordered_json ToJson() const;
    // The parameter of that name, or nullptr.
    [[nodiscard]] const AnalyticsParameter* Find(std::string_view parameterName) const;
};

}  // namespace kage
