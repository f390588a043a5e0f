/*
 * Turns mission results and custom events into a name with parameters and passes them through one
 * gate, Send(). Awake() settles which manager is Instance and hands the service its settings;
 * OnEnable() then starts the dependency check, whose answer sets serviceInitialized and so opens
 * or closes the gate. Mission reports and the map form of LogCustomEvent build their parameters
 * first, even when the gate is closed.
 */
#include "game/missions/AnalyticsManager.h"

#include <charconv>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/profile/GameSettings.h"
#include "engine/scene/SceneManager.h"
#include "packages/analytics/AnalyticsService.h"
#include "packages/analytics/AnalyticsSettings.h"

namespace kage {
namespace {

template <class T>
std::string TextForm(const T& value) {
    // std::to_chars takes no bool, hence the separate branch. A float gets its shortest exact
    // form, so 0.1f becomes "0.1".
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
}

AnalyticsParameter ToParameter(const std::string& name, const AnalyticsValue& value) {
    // The branch follows the type held, not the value: an int64_t 5 stays a number, an int 5
    // becomes the text "5".
    return std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, int64_t> ||
                          std::is_same_v<T, double>) {
                return AnalyticsParameter(name, v);
            } else {
                return AnalyticsParameter(name, TextForm(v));
            }
        },
        value);
}

}  // namespace

std::string AnalyticsManager::MissionInfo(std::string_view prefix, int missionIndex) {
    // "level_fail_" with index 4 gives "level_fail_41"; the last digit is the fixed "1", not part
    // of the index.
    return std::string(prefix) + std::to_string(missionIndex) + "1";
}

void AnalyticsManager::Awake() {
    if (Instance && Instance.get() != this) {
        Destroy(gameObject());
        // Without this return the duplicate would take over Instance and configure the service
        // again.
        return;
    }
    Instance = this;
    SceneManager::DontDestroyOnLoad(gameObject());
    const nlohmann::json& analytics = GameSettings::Section("analytics");
    if (!analytics.empty()) AnalyticsService::Configure(AnalyticsSettings::FromJson(analytics));
}

void AnalyticsManager::OnEnable() {
    // A duplicate awaiting destruction stops here and starts no check of its own.
    if (Instance.get() != this) return;
    // The answer may come after this manager is gone, so the callback tests its Ref before using
    // it.
    Ref<AnalyticsManager> self(this);
    AnalyticsService::CheckAndFixDependenciesAsync([self](DependencyStatus status) {
        if (self) self->OnDependencyStatus(status);
    });
}

void AnalyticsManager::OnDependencyStatus(DependencyStatus status) {
    if (status == DependencyStatus::Available) {
        serviceInitialized = true;
        Debug::Log("Analytics service initialized");
        return;
    }
    serviceInitialized = false;
    Debug::LogError("Could not resolve all analytics dependencies: " +
                    std::string(DependencyStatusName(status)));
}

void AnalyticsManager::LogMissionStart(std::string missionInfo) {
    LogMission("mission_start", missionInfo);
}

void AnalyticsManager::LogMissionCompleted(std::string missionInfo) {
    LogMission("mission_completed", missionInfo);
}

void AnalyticsManager::LogMissionFailed(std::string missionInfo) {
    LogMission("mission_failed", missionInfo);
}

void AnalyticsManager::LogMission(std::string_view eventName, const std::string& missionInfo) {
    // While the service is not ready, Send() writes its own line instead.
    if (serviceInitialized) Debug::Log(missionInfo);
    Send(std::string(eventName), {AnalyticsParameter("mission_info", missionInfo)});
}

void AnalyticsManager::LogCustomEvent(const std::string& eventName) {
    Send(eventName, {});
}

void AnalyticsManager::LogCustomEvent(const std::string& eventName,
                                      const std::vector<AnalyticsParameter>& parameters) {
    Send(eventName, parameters);
}

void AnalyticsManager::LogCustomEvent(
    const std::string& eventName,
    const std::optional<std::map<std::string, AnalyticsValue>>& eventParameters) {
    std::vector<AnalyticsParameter> parameters;
    // An absent map and an empty one both give an event without parameters; otherwise std::map
    // yields them in name order.
    if (eventParameters) {
        for (const auto& [name, value] : *eventParameters)
            parameters.push_back(ToParameter(name, value));
    }
    Send(eventName, parameters);
}

void AnalyticsManager::Send(const std::string& eventName,
                            const std::vector<AnalyticsParameter>& parameters) {
    if (!serviceInitialized) {
        Debug::Log("Analytics service is not initialized; event not sent: " + eventName);
        return;
    }
    AnalyticsService::LogEvent(eventName, parameters);
}

}  // namespace kage
