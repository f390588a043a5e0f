/*
 * Checks that AnalyticsService becomes ready only through its dependency check, drops what is
 * logged before that, and writes each later event as one JSON line. The fixture points the
 * application's data path at a temporary folder, so a test can read back the file the service
 * wrote. Tests run the check, step enough frames for its answer, log events, then compare the file
 * with the events kept in memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "packages/analytics/AnalyticsService.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/platform/TempFolder.h"

namespace kage {
namespace {

using testing::EngineTest;

class AnalyticsServiceTest : public EngineTest {
  protected:
    platform::test::TempFolder data;
    void SetUp() override {
        EngineTest::SetUp();
        Application::persistentDataPath = data.path();
    }
    void TearDown() override {
        // The path is cleared while the folder member still exists, so it does not outlast the
        // folder it names.
        Application::persistentDataPath.clear();
        EngineTest::TearDown();
    }
    [[nodiscard]] std::vector<std::string> FileLines() const {
        // The file is read afresh on each call; if it does not exist, the loop ends at once and
        // the result is empty.
        std::ifstream in(data / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(AnalyticsServiceTest, TheDependencyCheckAnswersTheConfiguredStatusAfterItsFrames) {
    struct Case {
        int frames;
        DependencyStatus status;
    };
    for (const Case c :
         {Case{1, DependencyStatus::Available}, Case{3, DependencyStatus::UpdateRequired}}) {
        AnalyticsService::Configure({c.frames, c.status});
        std::optional<DependencyStatus> answer;
        AnalyticsService::CheckAndFixDependenciesAsync([&](DependencyStatus s) { answer = s; });
        // One frame short of the answer: none at all for the first case, two for the case that
        // takes three.
        Frames(c.frames - 1);
        EXPECT_FALSE(answer) << c.frames << " frames";
        Frames(1);
        EXPECT_EQ(answer, c.status) << c.frames << " frames";
        // The first case leaves the service ready, so the second also shows that a check with
        // another answer takes readiness away.
        EXPECT_EQ(AnalyticsService::IsReady(), c.status == DependencyStatus::Available);
    }
}

TEST_F(AnalyticsServiceTest, EventsBeforeTheServiceIsReadyAreDroppedAndNeverSentLater) {
    AnalyticsService::LogEvent("too_early", {{"mission_info", "level_start_01"}});
    // The dropped event still leaves its name in the debug log.
    EXPECT_TRUE(Debug::Contains("too_early"));
    AnalyticsService::CheckAndFixDependenciesAsync([](DependencyStatus) {});
    Frames(5);
    AnalyticsService::LogEvent("in_time");
    const auto events = AnalyticsService::Recent(10);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "in_time");
    ASSERT_EQ(FileLines().size(), 1u);
}

TEST_F(AnalyticsServiceTest, EachEventIsOneJsonLineWithTypedParametersInTheirOrder) {
    AnalyticsService::CheckAndFixDependenciesAsync([](DependencyStatus) {});
    // These 30 frames are also what puts 0.5 in the time field of both expected lines, so changing
    // the count changes the expected text.
    Frames(30);
    AnalyticsService::LogEvent("ad_revenue",
                               {{"revenue", 0.0012}, {"currency", "USD"}, {"count", 3}});
    AnalyticsService::LogEvent("download_other_app");

    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0],
        R"({"time":0.5,"name":"ad_revenue","params":{"revenue":{"type":"double","value":0.0012},)"
        R"("currency":{"type":"string","value":"USD"},"count":{"type":"int","value":3}}})");
    // An event without parameters still writes an empty params object.
    EXPECT_EQ(lines[1], R"({"time":0.5,"name":"download_other_app","params":{}})");
    EXPECT_EQ(AnalyticsService::Recent(1)[0].ToJson().dump(), lines[1]) << "memory and file agree";
}

}  // namespace
}  // namespace kage
