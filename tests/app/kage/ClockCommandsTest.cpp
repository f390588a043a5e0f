/*
 * Sends clock commands to a Driver while the wall clock is frozen, then compares how far the clock
 * moved with what was asked. The clock is reached through static calls and outlives a test, so
 * SetUp freezes it at a fixed start and TearDown resets it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/kage/Driver.h"
#include "packages/daily_reward/WallClock.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

class ClockCommandsTest : public testing::EngineTest {
  protected:
    // A whole number of days after the clock's epoch, so results do not depend on when the test
    // runs.
    const WallClock::Clock::time_point start{std::chrono::hours{24 * 20000}};

    void SetUp() override {
        EngineTest::SetUp();
        WallClock::Freeze(start);
    }
    void TearDown() override {
        WallClock::Reset();
        EngineTest::TearDown();
    }

    std::string Answer(std::string_view line) {
        auto answer = driver_.Execute(line);
        return answer ? answer->Line() : "(none)";
    }
    [[nodiscard]] long long SecondsMoved() const {
        return std::chrono::duration_cast<std::chrono::seconds>(WallClock::Now() - start).count();
    }

    Driver driver_{DriverContext("/tmp/kage-data", [](platform::NetworkReachability) {})};
};

TEST_F(ClockCommandsTest, AdvanceMovesTheWallClockByHours) {
    EXPECT_EQ(Answer("clock advance 24"), "ok");
    EXPECT_EQ(SecondsMoved(), 24 * 3600);
    EXPECT_EQ(Answer("clock advance -1.5"), "ok");
    // Moves add up: 86400 s minus 5400 s for the 1.5 hours back.
    EXPECT_EQ(SecondsMoved(), 24 * 3600 - 5400);
}

TEST_F(ClockCommandsTest, BadHoursAreRefused) {
    EXPECT_EQ(Answer("clock advance"), "error: clock advance needs HOURS");
    EXPECT_EQ(Answer("clock advance soon"), "error: HOURS must be a number, not \"soon\"");
    EXPECT_EQ(Answer("clock advance 100000"), "error: HOURS must be from -87600 to 87600");
    // A refused line must leave the clock exactly where it was.
    EXPECT_EQ(SecondsMoved(), 0);
}

}  // namespace
}  // namespace kage
