#pragma once
// The wall clock the daily-reward calendar reads: the system's time plus an offset that the
// headless driver's `clock advance` and tests move forward. Calendar days are the local
// time zone's.
#include <chrono>
#include <cstdint>

namespace kage {

class WallClock {
  public:
    using Clock = std::chrono::system_clock;

    // The system time (or the frozen instant) plus every advance so far.
    [[nodiscard]] static Clock::time_point Now();
    // Moves the clock on; a negative amount moves it back.
    static void Advance(std::chrono::seconds by);
    // Stops the system time at `instant` (tests); advances still add to it.
    static void Freeze(Clock::time_point instant);
    // The system time again, with no offset.
    static void Reset();

    // Days since 1970-01-01 of the local calendar date of `instant`.
    [[nodiscard]] static int64_t CalendarDay(Clock::time_point instant);
    // The next local midnight after `instant`.
    [[nodiscard]] static Clock::time_point NextMidnight(Clock::time_point instant);
};

}  // namespace kage
