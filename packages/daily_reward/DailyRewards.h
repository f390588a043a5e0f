#pragma once
// The daily-reward calendar: a week of reward records and one claim per calendar day of the
// wall clock (WallClock, local days). Each claim moves on one day; after the last day the week
// starts again at day 1, and so it does when a whole calendar day went by without a claim.
// The last claimed day and time live in the profile store under keys of the calendar's own.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace kage {

struct DailyRewardRecord {
    std::string unit;
    int amount;
    std::string sprite;
};

class DailyRewards : public Behaviour {
  public:
    static constexpr std::string_view kLastDayKey = "DailyRewards.LastClaimedDay";
    static constexpr std::string_view kLastTimeKey =
        "DailyRewards.LastClaimedTime";  // Unix seconds
    static constexpr std::string_view kNothingToClaim = "Daily reward: nothing to claim now";

    // The week, day 1 first (scene setting; see LoadRecords).
    std::vector<DailyRewardRecord> rewards;

    // Raised by a successful claim with the day number (from 1) and that day's record.
    Event<int, const DailyRewardRecord&> onClaimPrize;

    // The records of a calendar file relative to the content folder:
    //   {"days": [{"unit": "Coins", "amount": 500, "sprite": "coin"}, ...]}
    // A missing or malformed file, or a malformed day, gives an error line and no records.
    [[nodiscard]] static std::vector<DailyRewardRecord> LoadRecords(std::string_view contentFile);

    // The day number (from 1) that can be claimed now; 0 when nothing can be claimed.
    [[nodiscard]] int availableReward() const;
    // The day claimed last (from 1); 0 before the first claim.
    [[nodiscard]] int lastClaimedDay() const;
    // How many days of the current week are claimed (their tiles show as taken).
    [[nodiscard]] int claimedDaysThisWeek() const;
    // Seconds until the next claim opens; 0 while one is available.
    [[nodiscard]] long long secondsUntilNextClaim() const;

    // Claims today's reward: stores day and time, then raises onClaimPrize. Refused with a log
    // line while nothing can be claimed.
    void ClaimPrize();

  private:
    [[nodiscard]] bool HasClaimed() const;
    // Unix seconds of the last claim; -1 before the first one (or when the entry is damaged).
    [[nodiscard]] long long LastClaimTime() const;
};

}  // namespace kage
