#include "app/kage/commands/InputCommands.h"

#include "app/kage/CommandError.h"
#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "app/kage/ValueFormat.h"
#include "engine/app/Input.h"
#include "engine/ui/UiInput.h"

namespace kage {
namespace {

// An hour of frames.
constexpr long long kMaxAxisFrames = 3600LL * DriverContext::kFramesPerSecond;

Answer Touch(DriverContext& /*context*/, const CommandArgs& args) {
    Vector2 point{args.Float(0), args.Float(1)};
    if (!UiInput::Touch(point)) {
        throw CommandError("nothing to press at " + ValueFormat::Number(point.x) + " " +
                           ValueFormat::Number(point.y));
    }
    return Answer::Ok();
}

Answer Axis(DriverContext& context, const CommandArgs& args) {
    auto frames = args.has(2) ? args.Integer(2, 1, kMaxAxisFrames) : 1;
    Input::HoldAxis(args.Word(0), args.Float(1), static_cast<int>(frames));
    context.RunFrames(frames);
    return Answer::Ok();
}

}  // namespace

void AddInputCommands(CommandTable& table) {
    table.Add(CommandUsage("touch X Y"), Touch);
    table.Add(CommandUsage("axis NAME VALUE [N]"), Axis);
}

}  // namespace kage
