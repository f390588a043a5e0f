/*
 * Gives the daily reward tests a known week, an in-memory store and a clock that moves only when
 * told to. SetUp puts store and clock in place before a test makes its calendar, so claims start
 * from nothing at a fixed hour. TearDown resets the clock before the base fixture is torn down.
 */
#pragma once
// A calendar of seven known days on a wall clock frozen at local noon, over a fresh profile.
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "engine/app/PlayerPrefs.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "packages/daily_reward/DailyRewards.h"
#include "packages/daily_reward/WallClock.h"
#include "platform/kv/MemoryKeyValueStore.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {

inline const std::vector<DailyRewardRecord> kWeek = {
    {"Coins", 500, "coin"},         {"Grenade", 2, "grenade"}, {"Coins", 1000, "coin"},
    {"HealthKit", 2, "health_kit"}, {"Coins", 1500, "coin"},   {"Grenade", 5, "grenade"},
    {"Coins", 3000, "gift"},
};

// 2024-03-12 12:00 local time: far from any daylight-saving change.
inline WallClock::Clock::time_point LocalNoon() {
    std::tm noon{};
    // The tm fields count years from 1900 and months from 0, so month 2 is March.
    noon.tm_year = 2024 - 1900;
    noon.tm_mon = 2;
    noon.tm_mday = 12;
    noon.tm_hour = 12;
    // A negative value makes mktime work out daylight saving itself; a fixed 0 or 1 could move
    // noon by an hour.
    noon.tm_isdst = -1;
    return WallClock::Clock::from_time_t(std::mktime(&noon));
}

class CalendarTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Debug::ClearRecent();
        PlayerPrefs::Use(std::make_unique<platform::MemoryKeyValueStore>());
        WallClock::Reset();
        WallClock::Freeze(LocalNoon());
    }
    void TearDown() override {
        WallClock::Reset();
        EngineTest::TearDown();
    }

    // A second name lets a test put another calendar beside the first, over the same store, as a
    // later scene load would.
    static DailyRewards& MakeCalendar(const char* name = "dailyReward") {
        auto& calendar = GameObject::Create(name).AddComponent<DailyRewards>();
        calendar.rewards = kWeek;
        return calendar;
    }
    // Negative hours are used as well, to set the clock back.
    static void AdvanceHours(int hours) { WallClock::Advance(std::chrono::hours{hours}); }
};

}  // namespace kage::testing
