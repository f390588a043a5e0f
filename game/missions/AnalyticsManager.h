#pragma once
// The game's one gateway to the analytics service. Lives for the whole run: the first manager
// becomes Instance and survives scene loads, a later one destroys its own object. Each time it
// is activated it asks the service to check its dependencies; until the answer says every
// dependency is available, every report is dropped with a debug line (and not sent later).
// Callers test that Instance exists before calling.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "packages/analytics/AnalyticsParameter.h"
#include "packages/analytics/DependencyStatus.h"

namespace kage {

// A value of the map form of LogCustomEvent: texts, 64-bit integers and doubles keep their
// type; any other value is sent as its text form.
using AnalyticsValue = std::variant<std::string, int64_t, double, int, float, bool>;

class AnalyticsManager : public Behaviour {
  public:
    // The manager in use; set by the manager itself only.
    static inline Ref<AnalyticsManager> Instance;
    bool serviceInitialized = false;

    // Prefixes of the "mission_info" texts, and the text itself: prefix, index, then "1".
    static constexpr std::string_view kLevelStart = "level_start_";
    static constexpr std::string_view kDefendTheBaseStart = "defend_the_base_start_";
    static constexpr std::string_view kLevelComplete = "level_complete_";
    static constexpr std::string_view kDefendTheBaseCompleteInCampaign = "defend_the_base_complete";
    static constexpr std::string_view kDefendTheBaseCompleted = "defend_the_base_completed_";
    static constexpr std::string_view kZombieRushCompleted = "zombie_rush_completed_";
    static constexpr std::string_view kLevelFail = "level_fail_";
    [[nodiscard]] static std::string MissionInfo(std::string_view prefix, int missionIndex);

    // Debug-log missionInfo and send "mission_start" / "mission_completed" / "mission_failed"
    // with the text parameter "mission_info".
    void LogMissionStart(std::string missionInfo);
    void LogMissionCompleted(std::string missionInfo);
    void LogMissionFailed(std::string missionInfo);

    void LogCustomEvent(const std::string& eventName);
    void LogCustomEvent(const std::string& eventName,
                        const std::vector<AnalyticsParameter>& parameters);
    // Absent map: the event without parameters.
    void LogCustomEvent(
        const std::string& eventName,
        const std::optional<std::map<std::string, AnalyticsValue>>& eventParameters);

    // Reads settings.json's "analytics" section into the service.
    void Awake() override;
    void OnEnable() override;

  private:
    void OnDependencyStatus(DependencyStatus status);
    void LogMission(std::string_view eventName, const std::string& missionInfo);
    // Sends, or drops with a debug line while the service is not initialized.
    void Send(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters);
};

}  // namespace kage
