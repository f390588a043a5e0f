/*
 * Checks the calendar's rules: one claim per calendar day, a week that wraps, a missed day that
 * starts it again, and progress kept in PlayerPrefs. Tests move the frozen clock between claims,
 * and those that check payouts wrap their calendar in Listened so that claims records them. The
 * last two load the days from a file, first the shipped one and then malformed ones.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Resources.h"
#include "tests/packages/daily_reward/CalendarFixture.h"
#include "tests/platform/TempFolder.h"

namespace kage {
namespace {

class DailyRewardsTest : public testing::CalendarTest {
  protected:
    // Every claim event as (day, unit, amount).
    struct Claim {
        int day;
        std::string unit;
        int amount;
        // Lets EXPECT_EQ compare whole claims, field by field.
        friend bool operator==(const Claim&, const Claim&) = default;
    };
    std::vector<Claim> claims;

    // Returns the calendar it was given, so it can be wrapped around MakeCalendar in one
    // expression.
    DailyRewards& Listened(DailyRewards& calendar) {
        calendar.onClaimPrize.Add([this](int day, const DailyRewardRecord& record) {
            claims.push_back({day, record.unit, record.amount});
        });
        return calendar;
    }
};

TEST_F(DailyRewardsTest, FirstClaimPaysDayOneAndIsKeptInTheProfile) {
    DailyRewards& calendar = Listened(MakeCalendar());
    EXPECT_EQ(calendar.availableReward(), 1);
    EXPECT_EQ(calendar.lastClaimedDay(), 0);

    calendar.ClaimPrize();

    EXPECT_EQ(claims, (std::vector<Claim>{{1, "Coins", 500}}));
    EXPECT_EQ(PlayerPrefs::GetInt(DailyRewards::kLastDayKey), 1);
    // The time is kept as text, holding the seconds that to_time_t gives.
    EXPECT_EQ(PlayerPrefs::GetString(DailyRewards::kLastTimeKey),
              std::to_string(WallClock::Clock::to_time_t(testing::LocalNoon())));
    // A calendar made later (the next scene load) reads the same state.
    EXPECT_EQ(MakeCalendar("reloaded").availableReward(), 0);
}

TEST_F(DailyRewardsTest, OneClaimPerCalendarDay) {
    DailyRewards& calendar = Listened(MakeCalendar());
    calendar.ClaimPrize();

    AdvanceHours(11);  // 23:00 the same day
    EXPECT_EQ(calendar.availableReward(), 0);
    EXPECT_EQ(calendar.secondsUntilNextClaim(), 3600);
    // A refused claim fires no event and leaves a message in the log instead.
    calendar.ClaimPrize();
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_TRUE(Debug::Contains(DailyRewards::kNothingToClaim));

    AdvanceHours(1);  // midnight
    // Only twelve hours have passed since the claim: the change of date counts, not a span of 24
    // hours.
    EXPECT_EQ(calendar.availableReward(), 2);
    EXPECT_EQ(calendar.secondsUntilNextClaim(), 0);
    calendar.ClaimPrize();
    EXPECT_EQ(claims.back(), (Claim{2, "Grenade", 2}));
}

TEST_F(DailyRewardsTest, TheWeekStartsAgainAfterItsLastDay) {
    DailyRewards& calendar = Listened(MakeCalendar());
    // Eight claims, a day apart, so that the eighth falls just past the seven days and must pay
    // day 1 again.
    for (int day = 1; day <= 8; ++day) {
        calendar.ClaimPrize();
        AdvanceHours(24);
    }
    std::vector<int> days;
    for (const Claim& c : claims) days.push_back(c.day);
    EXPECT_EQ(days, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1}));
}

struct GapCase {
    int hoursAfterClaim;  // the claim of day 3 was at noon
    int available;
    int claimedThisWeek;
    // GoogleTest calls this to describe the parameter when a case fails.
    friend void PrintTo(const GapCase& c, std::ostream* os) {
        *os << c.hoursAfterClaim << " h after the claim";
    }
};

// Adds the parameter to the existing fixture, so the clock, store and helpers work as in the plain
// tests.
class CalendarGaps : public DailyRewardsTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(CalendarGaps, AvailableDayFollowsTheDaysSinceTheLastClaim) {
    DailyRewards& calendar = MakeCalendar();
    for (int day = 1; day <= 3; ++day) {
        calendar.ClaimPrize();
        // The clock stays put after the third claim, so the hours of a case count from noon on
        // that day.
        if (day < 3) AdvanceHours(24);
    }
    AdvanceHours(GetParam().hoursAfterClaim);
    EXPECT_EQ(calendar.availableReward(), GetParam().available);
    EXPECT_EQ(calendar.claimedDaysThisWeek(), GetParam().claimedThisWeek);
}

// The cases at 35 and 36 hours stand on either side of a midnight: one hour more and a full day
// has gone by unclaimed, which drops the week back to day 1. With the clock set back, nothing can
// be claimed but the three days are kept.
INSTANTIATE_TEST_SUITE_P(Days, CalendarGaps,
                         ::testing::Values(GapCase{0, 0, 3},      // claimed today
                                           GapCase{24, 4, 3},     // the next day goes on
                                           GapCase{35, 4, 3},     // 23:00 the next day
                                           GapCase{36, 1, 0},     // a whole day missed
                                           GapCase{-24, 0, 3}));  // the clock was set back

TEST_F(DailyRewardsTest, DamagedClaimTimeCountsAsNoClaim) {
    DailyRewards& calendar = MakeCalendar();
    // The day alone is plausible; it is the unreadable time beside it that must make the calendar
    // disregard both.
    PlayerPrefs::SetInt(DailyRewards::kLastDayKey, 4);
    PlayerPrefs::SetString(DailyRewards::kLastTimeKey, "yesterday");
    EXPECT_EQ(calendar.availableReward(), 1);
    EXPECT_EQ(calendar.lastClaimedDay(), 0);
}

TEST_F(DailyRewardsTest, ShippedCalendarHasSevenDaysStartingWith500Coins) {
    const auto records = DailyRewards::LoadRecords("data/calendar.json");
    // Stops on a wrong count, because records[0] is read next.
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0].unit, "Coins");
    EXPECT_EQ(records[0].amount, 500);
    for (const auto& record : records) EXPECT_FALSE(record.sprite.empty()) << record.unit;
}

TEST_F(DailyRewardsTest, MalformedCalendarGivesNoDaysAndNothingToClaim) {
    platform::test::TempFolder content;
    std::filesystem::create_directories(content / "data");
    // From here the relative path data/calendar.json leads into the temporary folder.
    Resources::SetContentRoot(content.path());
    // Three kinds of damage: a day that lacks fields, days that are not a list, and JSON that is
    // cut off.
    for (const char* text : {R"({"days": [{"unit": "Coins"}]})", R"({"days": "seven"})", "[1, 2"}) {
        // The unnamed stream is destroyed at the end of this statement, which writes out and
        // closes the file before it is loaded below.
        std::ofstream(content / "data" / "calendar.json") << text;
        // Without this, an error left by the previous round could pass for one from this round.
        Debug::ClearRecent();
        DailyRewards& calendar = MakeCalendar();
        calendar.rewards = DailyRewards::LoadRecords("data/calendar.json");
        EXPECT_TRUE(calendar.rewards.empty()) << text;
        const auto lines = Debug::Recent(1);
        ASSERT_EQ(lines.size(), 1u) << text;
        EXPECT_EQ(lines[0].level, LogLevel::Error) << text;
        EXPECT_EQ(calendar.availableReward(), 0) << text;
    }
}

}  // namespace
}  // namespace kage
