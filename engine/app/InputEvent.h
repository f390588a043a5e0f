#pragma once
// One key, button or pointer event of the device, posted by the window (or a test) and handed
// to Input::onEvent listeners in the order it happened.
#include "engine/app/KeyCode.h"
#include "engine/core/Math.h"

namespace kage {

enum class InputEventType {
    KeyDown,      // `key` went down (a mouse button too); auto-repeats are not posted
    KeyUp,        // `key` went up
    PointerMove,  // the mouse moved by `delta` to `position`
    Wheel,        // the wheel turned by `delta` notches (y away from the player)
    FocusLost,    // the window lost the keyboard: every key counts as up
};

struct InputEvent {
    InputEventType type = InputEventType::KeyDown;
    KeyCode key = KeyCode::None;
    // Canvas point of the pointer; absent when it is outside the letterboxed canvas.
    bool onCanvas = false;
    Vector2 position;
    Vector2 delta;  // canvas pixels for moves, notches for the wheel
};

}  // namespace kage
