#pragma once
// How the analytics service answers its dependency check. settings.json's "analytics" section:
//   { "dependencyCheckFrames": 1, "status": "Available" }
#include <nlohmann/json.hpp>

#include "packages/analytics/DependencyStatus.h"

namespace kage {

struct AnalyticsSettings {
    int dependencyCheckFrames = 1;  // frames until the check answers; at least 1
    DependencyStatus status = DependencyStatus::Available;

    // Missing keys keep their defaults; an unknown status or a wrong type is skipped with a warning
    // line.
    [[nodiscard]] static AnalyticsSettings FromJson(const nlohmann::json& analytics);
};

}  // namespace kage
