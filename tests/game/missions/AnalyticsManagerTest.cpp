/*
 * Checks the manager that forwards game events to the analytics service. Each activation starts a
 * check of the service that is answered some frames later, and only a good answer lets events
 * through. Mission events carry a single text built from a prefix and an index, while custom
 * events take a map of typed values. The tests read the service's memory of sent events and the
 * debug log to see what went out, so they have to run frames before they expect anything to be
 * sent.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/missions/AnalyticsManager.h"
#include "packages/analytics/AnalyticsService.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

using testing::EngineTest;

class AnalyticsManagerTest : public EngineTest {
  protected:
    static AnalyticsManager& Make() {
        return GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>();
    }
    static std::vector<AnalyticsEvent> Sent() {
        return AnalyticsService::Recent(AnalyticsService::kMemoryEvents);
    }
};

TEST_F(AnalyticsManagerTest, AMissionStartedBeforeTheServiceAnsweredIsDroppedAndNotSentLater) {
    AnalyticsManager& analytics = Make();
    // No frame has run yet, so the service has not answered its check.
    analytics.LogMissionStart(AnalyticsManager::MissionInfo(AnalyticsManager::kLevelStart, 4));
    EXPECT_TRUE(Debug::Contains("mission_start")) << "a debug line tells of the dropped event";
    EXPECT_FALSE(analytics.serviceInitialized);

    Frames(10);
    EXPECT_TRUE(analytics.serviceInitialized);
    // Still empty after the answer: the early event was not queued, and the next one to arrive is
    // the completed mission alone.
    EXPECT_TRUE(Sent().empty());
    analytics.LogMissionCompleted(
        AnalyticsManager::MissionInfo(AnalyticsManager::kLevelComplete, 4));
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].name, "mission_completed");
}

TEST_F(AnalyticsManagerTest, MissionEventsCarryTheirInfoTextAsMissionInfo) {
    AnalyticsManager& analytics = Make();
    Frames(1);
    struct Case {
        // A pointer to the method under test, so that one table covers starts, completions and
        // failures.
        void (AnalyticsManager::*log)(std::string);
        std::string_view prefix;
        int index;
        const char* event;
        const char* info;
    };
    // The info is the prefix, the index in decimal and then a closing 1: index 0 gives "01" and 12
    // gives "121". Any underscore before the number belongs to the prefix, so the in-campaign
    // completion reads "complete31".
    const std::vector<Case> cases = {
        {&AnalyticsManager::LogMissionStart, AnalyticsManager::kLevelStart, 0, "mission_start",
         "level_start_01"},
        {&AnalyticsManager::LogMissionStart, AnalyticsManager::kDefendTheBaseStart, 7,
         "mission_start", "defend_the_base_start_71"},
        {&AnalyticsManager::LogMissionCompleted, AnalyticsManager::kLevelComplete, 12,
         "mission_completed", "level_complete_121"},
        {&AnalyticsManager::LogMissionCompleted, AnalyticsManager::kDefendTheBaseCompleteInCampaign,
         3, "mission_completed", "defend_the_base_complete31"},
        {&AnalyticsManager::LogMissionCompleted, AnalyticsManager::kDefendTheBaseCompleted, 19,
         "mission_completed", "defend_the_base_completed_191"},
        {&AnalyticsManager::LogMissionCompleted, AnalyticsManager::kZombieRushCompleted, 2,
         "mission_completed", "zombie_rush_completed_21"},
        {&AnalyticsManager::LogMissionFailed, AnalyticsManager::kLevelFail, 10, "mission_failed",
         "level_fail_101"},
    };
    for (const auto& c : cases) {
        (analytics.*c.log)(AnalyticsManager::MissionInfo(c.prefix, c.index));
        const AnalyticsEvent event = AnalyticsService::Recent(1).at(0);
        EXPECT_EQ(event.name, c.event);
        const std::vector<AnalyticsParameter> expected = {{"mission_info", c.info}};
        EXPECT_EQ(event.params, expected);
        // The info has to be the newest debug line, so nothing may be logged after it.
        EXPECT_EQ(Debug::Recent(1).at(0).text, c.info) << "the info is debug-logged";
    }
}

TEST_F(AnalyticsManagerTest, TheMapFormKeepsTextsIntegersAndDoublesAndSendsOtherValuesAsText) {
    AnalyticsManager& analytics = Make();
    Frames(1);
    // An empty optional still sends the event, with no parameters.
    analytics.LogCustomEvent("no_params", std::optional<std::map<std::string, AnalyticsValue>>{});
    // A map hands out its keys in sorted order, and the prefixes a to f make that order match the
    // expected list.
    analytics.LogCustomEvent("typed",
                             std::map<std::string, AnalyticsValue>{{"a_text", std::string("x")},
                                                                   {"b_long", int64_t{5}},
                                                                   {"c_double", 2.5},
                                                                   {"d_int", 7},
                                                                   {"e_float", 1.5f},
                                                                   {"f_bool", true}});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].params.empty());
    // Only text, int64_t and double keep their type. The plain int 7 becomes "7", unlike the
    // int64_t 5, and the float and the bool turn into text too.
    const std::vector<AnalyticsParameter> expected = {{"a_text", "x"},    {"b_long", 5},
                                                      {"c_double", 2.5},  {"d_int", "7"},
                                                      {"e_float", "1.5"}, {"f_bool", "true"}};
    EXPECT_EQ(sent[1].params, expected);
}

TEST_F(AnalyticsManagerTest, EachActivationChecksAgainAndAFailedCheckStopsReports) {
    AnalyticsManager& analytics = Make();
    Frames(1);
    ASSERT_TRUE(analytics.serviceInitialized);

    // Set before the object is switched on again, because that activation starts the check which
    // is to fail.
    AnalyticsService::Configure({1, DependencyStatus::Missing});
    analytics.gameObject().SetActive(false);
    analytics.gameObject().SetActive(true);
    Frames(1);
    // The flag was true from the first check, so a failed one has to take it back.
    EXPECT_FALSE(analytics.serviceInitialized);
    const auto last = Debug::Recent(1).at(0);
    EXPECT_EQ(last.level, LogLevel::Error);
    EXPECT_NE(last.text.find("Missing"), std::string::npos);
    analytics.LogCustomEvent("after_failure");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalyticsManagerTest, TheFirstManagerStaysInstanceAndALaterOneDestroysItself) {
    AnalyticsManager& first = Make();
    // This reference turns false once the second object is destroyed, which is how the test sees
    // it go.
    Ref<GameObject> second(Make().gameObject());
    EXPECT_EQ(AnalyticsManager::Instance.get(), &first);
    // The later manager is looked for only after a frame, which gives its destruction time to take
    // effect.
    Frames(1);
    EXPECT_FALSE(second);
    // Kept in the persistent scene, the first manager outlives scene changes.
    EXPECT_EQ(first.gameObject().scene(), &SceneManager::PersistentScene());
}

}  // namespace
}  // namespace kage
