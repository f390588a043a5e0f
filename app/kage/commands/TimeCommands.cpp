/*
 * Lets a script advance the game by a number of frames, by seconds converted to frames, or until a
 * condition holds. The context runs the frames and may stop early because the game quit, so both
 * conditional waits ask finished() before they blame the timeout. A wait that runs out returns an
 * error answer, while an ambiguous object name throws CommandError. The time scale is static
 * engine state, so a value set here stays in force for later commands.
 */
#include "app/kage/commands/TimeCommands.h"

#include <cmath>

#include "app/kage/CommandError.h"
#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "app/kage/ObjectResolver.h"
#include "app/kage/ValueFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

namespace kage {
namespace {

// A day of game frames; longer waits are a mistake in the script, not a test.
constexpr double kMaxSeconds = 86400;
// The same span as kMaxSeconds expressed in frames, so wait and frames share one upper limit.
constexpr long long kMaxFrames =
    static_cast<long long>(kMaxSeconds) * DriverContext::kFramesPerSecond;
// Defaults in seconds for when the script gives no timeout: 20 for waitfor, 30 for waitscene.
constexpr double kObjectTimeout = 20;
constexpr double kSceneTimeout = 30;
// From a frozen game to a hundred times its speed.
constexpr double kMaxTimeScale = 100;

// For `waitfor Door 5` the argument at index 1 exists and gives 5; for `waitfor Door` the fallback
// of 20 applies. The limits cover the script's value, not the fallback.
double Timeout(const CommandArgs& args, size_t index, double fallback) {
    return args.has(index) ? args.Number(index, 0, kMaxSeconds) : fallback;
}

std::string Seconds(double seconds) {
    return ValueFormat::Number(static_cast<float>(seconds)) + " s";
}

Answer Wait(DriverContext& context, const CommandArgs& args) {
    // Rounds to the nearest whole frame, so a wait shorter than half a frame asks for none.
    context.RunFrames(
        std::llround(args.Number(0, 0, kMaxSeconds) * DriverContext::kFramesPerSecond));
    return Answer::Ok();
}

Answer Frames(DriverContext& context, const CommandArgs& args) {
    context.RunFrames(args.Integer(0, 0, kMaxFrames));
    return Answer::Ok();
}

// Why the object is not there yet, for the timeout message.
std::string NotActiveReason(const std::string& query) {
    // Unlike the wait itself, this lookup also accepts inactive objects. That separates an object
    // that exists but is switched off from a failed lookup, whose own error text is passed on.
    Resolution found = ObjectResolver::Resolve(query);
    return found.object ? query + " is inactive" : found.error;
}

Answer WaitFor(DriverContext& context, const CommandArgs& args) {
    const std::string& query = args.Word(0);
    double timeout = Timeout(args, 1, kObjectTimeout);
    bool active = context.RunUntil(
        [&] {
            // The name is resolved afresh at each check, so an object created or activated during
            // the wait is found. Several active matches end the wait at once by throwing through
            // RunUntil; any other failed lookup counts as not there yet.
            Resolution found = ObjectResolver::ResolveActive(query);
            if (found.ambiguousAmongActive) throw CommandError(found.error);
            return found.object != nullptr;
        },
        timeout);
    if (active) return Answer::Ok();
    if (context.finished()) return Answer::Error("the game quit while waiting for " + query);
    return Answer::Error(query + " did not become active within " + Seconds(timeout) + " (" +
                         NotActiveReason(query) + ")");
}

// Waits for a scene change that something else starts; it loads nothing itself. As it compares
// just the active scene's name, a scene that is already active satisfies it.
Answer WaitScene(DriverContext& context, const CommandArgs& args) {
    const std::string& name = args.Word(0);
    double timeout = Timeout(args, 1, kSceneTimeout);
    if (context.RunUntil([&] { return SceneManager::GetActiveScene().name() == name; }, timeout)) {
        return Answer::Ok();
    }
    if (context.finished()) return Answer::Error("the game quit while waiting for scene " + name);
    return Answer::Error("scene " + name + " did not load within " + Seconds(timeout) +
                         " (active scene: " + SceneManager::GetActiveScene().name() + ")");
}

// Without VALUE it reads the scale; with one it sets it, as the game's own pause does, and runs
// no frame.
Answer TimeScale(DriverContext& /*context*/, const CommandArgs& args) {
    if (!args.has(0)) return Answer::Ok(ValueFormat::Number(Time::timeScale));
    Time::timeScale = static_cast<float>(args.Number(0, 0, kMaxTimeScale));
    return Answer::Ok();
}

}  // namespace

void AddTimeCommands(CommandTable& table) {
    table.Add(CommandUsage("wait SECONDS"), Wait);
    table.Add(CommandUsage("frames N"), Frames);
    table.Add(CommandUsage("waitfor OBJ [SECONDS]"), WaitFor);
    table.Add(CommandUsage("waitscene NAME [SECONDS]"), WaitScene);
    table.Add(CommandUsage("timescale [VALUE]"), TimeScale);
}

}  // namespace kage
