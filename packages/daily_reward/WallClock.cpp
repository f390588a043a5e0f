/*
 * Supplies the current time, which can be frozen or shifted, and converts instants to local
 * calendar days. The frozen instant and the offset are shared by the whole process, so a test that
 * changes them affects every later reader until Reset.
 */
#include "packages/daily_reward/WallClock.h"

#include <ctime>
#include <optional>

namespace kage {
namespace {

std::optional<WallClock::Clock::time_point> frozen;
std::chrono::seconds offset{0};

std::tm LocalTime(WallClock::Clock::time_point instant) {
    const std::time_t seconds = WallClock::Clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

WallClock::Clock::time_point WallClock::Now() {
    // Frozen at 12:00 and advanced by an hour, this gives 13:00.
    return frozen.value_or(Clock::now()) + offset;
}

void WallClock::Advance(std::chrono::seconds by) {
    offset += by;
}

void WallClock::Freeze(Clock::time_point instant) {
    frozen = instant;
}

void WallClock::Reset() {
    frozen.reset();
    offset = std::chrono::seconds{0};
}

int64_t WallClock::CalendarDay(Clock::time_point instant) {
    const std::tm local = LocalTime(instant);
    const std::chrono::year_month_day date{
        std::chrono::year{local.tm_year + 1900},
        std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
        std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    // The local date is counted as if it were UTC, so neighbouring dates differ by exactly 1 even
    // when a clock change makes a day 23 hours long.
    return std::chrono::sys_days{date}.time_since_epoch().count();
}

WallClock::Clock::time_point WallClock::NextMidnight(Clock::time_point instant) {
    std::tm local = LocalTime(instant);
    // mktime carries the overflow: 32 January becomes 1 February.
    local.tm_mday += 1;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;  // let the library decide across a daylight-saving change
    return Clock::from_time_t(std::mktime(&local));
}

}  // namespace kage
