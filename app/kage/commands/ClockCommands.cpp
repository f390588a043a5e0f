#include "app/kage/commands/ClockCommands.h"

#include <chrono>
#include <cmath>

#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "packages/daily_reward/WallClock.h"

namespace kage {
namespace {

// Ten years either way; further is a mistake in the script.
constexpr double kMaxHours = 24.0 * 365 * 10;
constexpr double kSecondsPerHour = 3600;

// Runs no frame: the calendar reads the new time at its next question.
Answer Advance(DriverContext& /*context*/, const CommandArgs& args) {
    const double hours = args.Number(0, -kMaxHours, kMaxHours);
    WallClock::Advance(std::chrono::seconds{std::llround(hours * kSecondsPerHour)});
    return Answer::Ok();
}

}  // namespace

void AddClockCommands(CommandTable& table) {
    table.Add(CommandUsage("clock advance HOURS"), Advance);
}

}  // namespace kage
