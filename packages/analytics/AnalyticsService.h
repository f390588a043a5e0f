#pragma once
// The analytics service: a dependency check answered on the main thread a few frames later,
// then named events with typed parameters, each appended as one JSON line (AnalyticsEvent) to
// <Application::persistentDataPath>/analytics.jsonl and kept in memory for the driver.
// Until a check has answered Available, events are dropped with a debug line and never sent.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "packages/analytics/AnalyticsEvent.h"
#include "packages/analytics/AnalyticsParameter.h"
#include "packages/analytics/AnalyticsSettings.h"

namespace kage {

class AnalyticsService {
  public:
    static void Configure(const AnalyticsSettings& settings);
    // Calls `callback` with the configured status after dependencyCheckFrames frames.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> callback);
    [[nodiscard]] static bool IsReady();

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

    // The last `count` sent events, oldest first (at most kMemoryEvents are kept).
    [[nodiscard]] static std::vector<AnalyticsEvent> Recent(size_t count);
    static constexpr size_t kMemoryEvents = 1000;

    // The service as at start: default settings, not ready, no events (tests).
    static void Reset();
};

}  // namespace kage
