/*
 * Reads the analytics settings key by key over the defaults, so a rejected value leaves its
 * default in place.
 */
#include "packages/analytics/AnalyticsSettings.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"

namespace kage {

AnalyticsSettings AnalyticsSettings::FromJson(const nlohmann::json& analytics) {
    AnalyticsSettings settings;
    if (!analytics.is_object()) return settings;
    if (auto it = analytics.find("dependencyCheckFrames"); it != analytics.end()) {
        if (it->is_number_integer()) {
            // A count below 1 is raised without a warning: 0 and -3 both become 1.
            settings.dependencyCheckFrames = std::max(1, it->get<int>());
        } else {
            Debug::LogWarning(
                "Analytics settings: \"dependencyCheckFrames\" is not a whole number");
        }
    }
    if (auto it = analytics.find("status"); it != analytics.end()) {
        auto status =
            it->is_string() ? ParseDependencyStatus(it->get<std::string>()) : std::nullopt;
        // A value that is not a string ends up here as an empty status, just like an unknown name.
        if (status) {
            settings.status = *status;
        } else {
            Debug::LogWarning("Analytics settings: unknown \"status\"");
        }
    }
    return settings;
}

}  // namespace kage
