/*
 * Works out from the stored last claim and the wall clock which day of the calendar is open, and
 * records new claims. availableReward makes the decision, and the tile count, the countdown and
 * ClaimPrize all build on it. No claim state is kept in the object: each query reads the day and
 * time from PlayerPrefs again, so a change of clock or profile takes effect at once. LoadRecords
 * stands apart and turns a content file into the records that size the week.
 */
#include "packages/daily_reward/DailyRewards.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "engine/app/PlayerPrefs.h"
#include "engine/core/Debug.h"
#include "engine/scene/Resources.h"
#include "packages/daily_reward/WallClock.h"

namespace kage {
namespace {

using std::chrono::seconds;

WallClock::Clock::time_point FromUnix(long long unixSeconds) {
    return WallClock::Clock::time_point{seconds{unixSeconds}};
}

// Drops any fraction of a second, so stored claim times are whole seconds.
long long ToUnix(WallClock::Clock::time_point instant) {
    return std::chrono::duration_cast<seconds>(instant.time_since_epoch()).count();
}

// One day of the file; false when a field is missing or of the wrong type.
bool ReadDay(const nlohmann::json& day, DailyRewardRecord& record) {
    if (!day.is_object()) return false;
    const auto unit = day.find("unit");
    const auto amount = day.find("amount");
    if (unit == day.end() || !unit->is_string()) return false;
    if (amount == day.end() || !amount->is_number_integer()) return false;
    record.unit = unit->get<std::string>();
    record.amount = amount->get<int>();
    // The sprite is optional: a day without one loads with an empty name.
    record.sprite = day.value("sprite", std::string{});
    return true;
}

}  // namespace

std::vector<DailyRewardRecord> DailyRewards::LoadRecords(std::string_view contentFile) {
    const auto file = Resources::LoadContentFile(contentFile);
    if (!file) return {};
    const auto days = file->find("days");
    std::vector<DailyRewardRecord> records;
    if (days != file->end() && days->is_array()) {
        for (const auto& day : *days) {
            DailyRewardRecord record{};
            if (!ReadDay(day, record)) {
                // One bad day rejects the whole file, because a record's position is its day
                // number and skipping one would shift every later day.
                records.clear();
                break;
            }
            records.push_back(std::move(record));
        }
    }
    if (records.empty())
        Debug::LogError("Daily rewards: " + std::string(contentFile) + " has no valid days");
    return records;
}

bool DailyRewards::HasClaimed() const {
    return LastClaimTime() >= 0;
}

long long DailyRewards::LastClaimTime() const {
    if (!PlayerPrefs::HasKey(kLastTimeKey)) return -1;
    const std::string stored = PlayerPrefs::GetString(kLastTimeKey);
    long long value = -1;
    // The number must fill the whole entry: "12x" parses as 12, but parsing stops before the x, so
    // it is refused.
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
    // A damaged entry counts as no claim: the player gets day 1 rather than nothing.
    if (error != std::errc{} || end != stored.data() + stored.size()) return -1;
    return value;
}

int DailyRewards::lastClaimedDay() const {
    if (!HasClaimed()) return 0;
    const int count = static_cast<int>(rewards.size());
    // The stored day may come from a longer calendar: 7 with only 5 rewards left reads as 5, and
    // the next claim is then day 1.
    return std::clamp(PlayerPrefs::GetInt(kLastDayKey), 0, count);
}

int DailyRewards::availableReward() const {
    if (rewards.empty()) return 0;
    if (!HasClaimed()) return 1;
    // Compares calendar dates, not elapsed hours: after a claim at 23:50 the next day is open at
    // 00:10.
    const int64_t today = WallClock::CalendarDay(WallClock::Now());
    const int64_t last = WallClock::CalendarDay(FromUnix(LastClaimTime()));
    if (today <= last) return 0;     // claimed today, or the clock was set back since
    if (today > last + 1) return 1;  // a whole day was missed: the week starts again
    // With 7 rewards, day 3 leads to 3 % 7 + 1 = 4 and day 7 to 7 % 7 + 1 = 1.
    return lastClaimedDay() % static_cast<int>(rewards.size()) + 1;
}

int DailyRewards::claimedDaysThisWeek() const {
    const int available = availableReward();
    // With day 4 open, 3 are taken. With day 1 open none are, so a finished week stays marked
    // until its next day opens.
    return available > 0 ? available - 1 : lastClaimedDay();
}

long long DailyRewards::secondsUntilNextClaim() const {
    if (rewards.empty() || availableReward() > 0) return 0;
    // Counts from the midnight after the last claim, so a clock set back makes the wait longer
    // than a day. The floor of 0 covers midnight passing between the two clock readings.
    const auto opens = WallClock::NextMidnight(FromUnix(LastClaimTime()));
    return std::max(0LL, ToUnix(opens) - ToUnix(WallClock::Now()));
}

void DailyRewards::ClaimPrize() {
    const int day = availableReward();
    if (day == 0) {
        Debug::Log(kNothingToClaim);
        return;
    }
    // Both keys are written before the event is raised, so a listener that queries the calendar
    // already sees this claim.
    PlayerPrefs::SetInt(kLastDayKey, day);
    PlayerPrefs::SetString(kLastTimeKey, std::to_string(ToUnix(WallClock::Now())));
    // A copy: a listener may change the calendar's records.
    const DailyRewardRecord record = rewards[static_cast<size_t>(day - 1)];
    onClaimPrize.Invoke(day, record);
}

}  // namespace kage
