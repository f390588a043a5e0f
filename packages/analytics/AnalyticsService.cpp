/*
 * Keeps one process-wide service state and gates logging on it. A dependency check is counted down
 * on the main-thread queue, and its answer sets the ready flag; from then on LogEvent stamps each
 * event and hands it to Append, which stores it in memory and, when there is a data folder, adds a
 * line to the log file. Events logged before that answer are dropped, not queued.
 */
#include "packages/analytics/AnalyticsService.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"

namespace kage {
namespace {

constexpr const char* kLogFileName = "analytics.jsonl";

struct ServiceState {
    AnalyticsSettings settings;
    bool ready = false;
    std::deque<AnalyticsEvent> recent;
    bool reportedWriteError = false;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

// Milliseconds are enough to order events, and read better than a float sum's digits.
double RoundedTime() {
    // For example, 12.3456 becomes 12345.6, rounds to 12346 and is returned as 12.346.
    return std::round(Time::realtimeSinceStartup * 1000.0) / 1000.0;
}

// Counts frames down on the main-thread queue, which runs posted work once per frame.
void AnswerAfter(int frames, std::shared_ptr<std::function<void(DependencyStatus)>> callback) {
    MainThreadQueue::Post([frames, callback] {
        // Each run posts the next one with a smaller count: 3 frames means runs with 3, 2 and 1,
        // and the last one answers.
        if (frames > 1) return AnswerAfter(frames - 1, callback);
        // The status is read when the answer is due, so a Configure made during the wait still
        // counts.
        const DependencyStatus status = State().settings.status;
        // Set before the callback runs, so the callback can already log events.
        State().ready = status == DependencyStatus::Available;
        if (*callback) (*callback)(status);
    });
}

void Append(const AnalyticsEvent& event) {
    auto& s = State();
    s.recent.push_back(event);
    if (s.recent.size() > AnalyticsService::kMemoryEvents) s.recent.pop_front();

    // Tests and tools without a data folder keep events in memory only.
    if (Application::persistentDataPath.empty()) return;
    const auto path = Application::persistentDataPath / kLogFileName;
    std::ofstream out(path, std::ios::app);
    out << event.ToJson().dump() << '\n';
    out.flush();
    // A failing file is reported once, not for each event, until Reset clears the flag.
    if (!out && !s.reportedWriteError) {
        s.reportedWriteError = true;
        Debug::LogError("Analytics: cannot write " + path.string());
    }
}

}  // namespace

void AnalyticsService::Configure(const AnalyticsSettings& settings) {
    State().settings = settings;
}

void AnalyticsService::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> callback) {
    AnswerAfter(std::max(1, State().settings.dependencyCheckFrames),
                std::make_shared<std::function<void(DependencyStatus)>>(std::move(callback)));
}

void AnalyticsService::Reset() { State() = ServiceState{}; }

bool AnalyticsService::IsReady() {
    return State().ready;
}

void AnalyticsService::LogEvent(std::string_view name) {
    LogEvent(name, {});
}

void AnalyticsService::LogEvent(std::string_view name,
                                const std::vector<AnalyticsParameter>& parameters) {
    if (!State().ready) {
        Debug::Log("Analytics service not ready, event dropped: " + std::string(name));
        return;
    }
    Append(AnalyticsEvent{RoundedTime(), std::string(name), parameters});
}

std::vector<AnalyticsEvent> AnalyticsService::Recent(size_t count) {
    const auto& recent = State().recent;
    // Clamped so that asking for more events than are kept returns them all instead of stepping
    // before the beginning.
    const size_t n = std::min(count, recent.size());
    return {recent.end() - static_cast<std::ptrdiff_t>(n), recent.end()};
}

}  // namespace kage
