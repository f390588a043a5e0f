/*
 * Turns script words into key, pointer and axis input for the engine. Keys are looked up by
 * ParseKey and go out as events through SendKey, while the finger commands call UiInput with one
 * fixed pointer number, so a press, its moves and its release belong together. Commands that hold
 * something run frames between the start and the end, as the game sees input only while frames
 * run. Key down and key up also exist as separate commands, so a script can hold several keys at
 * once.
 */
#include "app/kage/commands/InputCommands.h"

#include <array>
#include <string>
#include <utility>

#include "app/kage/CommandError.h"
#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "app/kage/ValueFormat.h"
#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiInput.h"
#include "packages/touch/TouchButton.h"

namespace kage {
namespace {

// An hour of frames.
constexpr long long kMaxAxisFrames = 3600LL * DriverContext::kFramesPerSecond;
// The driver's finger; the window's mouse is pointer 0.
constexpr int kFinger = 1;

// Names are matched exactly, capitals included. A key added here should also go into the list in
// ParseKey's error text.
constexpr auto kNamedKeys = std::to_array<std::pair<std::string_view, KeyCode>>({
    {"Space", KeyCode::Space},
    {"Tab", KeyCode::Tab},
    {"Escape", KeyCode::Escape},
    {"Return", KeyCode::Return},
    {"Backspace", KeyCode::Backspace},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"LeftArrow", KeyCode::LeftArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"Mouse0", KeyCode::Mouse0},
    {"Mouse1", KeyCode::Mouse1},
    {"Mouse2", KeyCode::Mouse2},
});

// Relies on the letters, the digits and the function keys each having consecutive values in
// KeyCode.
KeyCode Offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}

// "W", "7", "F3", "Space", "Mouse0".
KeyCode ParseKey(const std::string& name) {
    // Only capitals count: "C" is 2 after 'A' and gives KeyCode::A plus 2, while "c" falls through
    // to the error.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return Offset(KeyCode::A, name[0] - 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return Offset(KeyCode::Alpha0, name[0] - '0');
    }
    for (int f = 1; f <= 12; ++f) {
        // "F3" matches at f = 3 and gives F1 plus 2.
        if (name == "F" + std::to_string(f)) return Offset(KeyCode::F1, f - 1);
    }
    for (const auto& [word, key] : kNamedKeys) {
        if (name == word) return key;
    }
    throw CommandError("unknown key \"" + name +
                       "\" (keys: A-Z, 0-9, F1-F12, Space, Tab, Escape, Return, Backspace, "
                       "UpArrow, DownArrow, LeftArrow, RightArrow, Mouse0, Mouse1, Mouse2)");
}

void SendKey(InputEventType type, KeyCode key) {
    InputEvent event;
    event.type = type;
    event.key = key;
    Input::Post(event);
    // Dispatched at once, so the event does not wait in the queue for a later frame.
    Input::DispatchEvents();
}

// Leaves the key down after the command answers; it takes a keyup with the same name to let it go.
Answer KeyDown(DriverContext& /*context*/, const CommandArgs& args) {
    SendKey(InputEventType::KeyDown, ParseKey(args.Word(0)));
    return Answer::Ok();
}

Answer KeyUp(DriverContext& /*context*/, const CommandArgs& args) {
    SendKey(InputEventType::KeyUp, ParseKey(args.Word(0)));
    return Answer::Ok();
}

Answer Key(DriverContext& context, const CommandArgs& args) {
    KeyCode key = ParseKey(args.Word(0));
    // N is read before the key goes down, so a bad count cannot leave the key held.
    auto frames = args.has(1) ? args.Integer(1, 1, kMaxAxisFrames) : 1;
    SendKey(InputEventType::KeyDown, key);
    context.RunFrames(frames);
    SendKey(InputEventType::KeyUp, key);
    return Answer::Ok();
}

// Reads two neighbouring arguments as X and Y; Drag uses it at 0 and again at 2.
Vector2 Point(const CommandArgs& args, size_t index) {
    return {args.Float(index), args.Float(index + 1)};
}

// Throws when no element takes the press, which ends Press and Drag before they run any frames.
void FingerDown(Vector2 point) {
    if (!UiInput::PointerDown(kFinger, point)) {
        throw CommandError("nothing to press at " + ValueFormat::Number(point.x) + " " +
                           ValueFormat::Number(point.y));
    }
}

Answer Press(DriverContext& context, const CommandArgs& args) {
    Vector2 point = Point(args, 0);
    auto frames = args.has(2) ? args.Integer(2, 1, kMaxAxisFrames) : 1;
    FingerDown(point);
    context.RunFrames(frames);
    UiInput::PointerUp(kFinger, point);
    return Answer::Ok();
}

Answer Drag(DriverContext& context, const CommandArgs& args) {
    Vector2 from = Point(args, 0);
    Vector2 to = Point(args, 2);
    // Without N the drag takes 10 steps of one frame each.
    auto steps = args.has(4) ? args.Integer(4, 1, kMaxAxisFrames) : 10;
    FingerDown(from);
    for (long long i = 1; i <= steps; ++i) {
        // Starts at step 1 because the finger is already down at the start: from 0 to 100 in 10
        // steps it moves to 10, 20 and so on, ending exactly at 100. The cast keeps the share from
        // being cut to a whole number.
        UiInput::PointerMove(kFinger, from + (to - from) * (static_cast<float>(i) / steps));
        context.RunFrames(1);
    }
    UiInput::PointerUp(kFinger, to);
    return Answer::Ok();
}

// Only reads the button, so a script can check it while a key or another input is held.
Answer Pressed(DriverContext& context, const CommandArgs& args) {
    auto* button = context.Object(args, 0).GetComponent<TouchButton>();
    if (button == nullptr) throw CommandError(args.Word(0) + " has no touch button");
    return Answer::Ok(ValueFormat::Bool(button->IsPressed()));
}

// A complete touch in one call that runs no frames itself, unlike Press, which holds the finger
// down for N frames.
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
    // Held for as many frames as are run next, so the hold covers just this command.
    Input::HoldAxis(args.Word(0), args.Float(1), static_cast<int>(frames));
    context.RunFrames(frames);
    return Answer::Ok();
}

}  // namespace

void AddInputCommands(CommandTable& table) {
    table.Add(CommandUsage("touch X Y"), Touch);
    table.Add(CommandUsage("axis NAME VALUE [N]"), Axis);
    table.Add(CommandUsage("press X Y [N]"), Press);
    table.Add(CommandUsage("drag X1 Y1 X2 Y2 [N]"), Drag);
    table.Add(CommandUsage("key KEY [N]"), Key);
    table.Add(CommandUsage("keydown KEY"), KeyDown);
    table.Add(CommandUsage("keyup KEY"), KeyUp);
    table.Add(CommandUsage("pressed OBJ"), Pressed);
}

}  // namespace kage
