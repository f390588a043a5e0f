#pragma once
// The window's keys and mouse on the touch controls, by the KeyBindings table: a key holds
// its control down as a finger would (a plain button clicks when the key goes down), the
// movement keys push the joystick (or, in a scene without one, its axes), a mouse drag that starts
// on the world (not on the canvas) moves "Mouse X"/"Mouse Y", the wheel "Mouse ScrollWheel". Mouse
// buttons count as keys only where no canvas graphic is under the pointer: a click on a widget is
// the widget's.
#include "engine/app/InputEvent.h"
#include "engine/core/Math.h"

namespace kage {

class DeviceInput {
  public:
    // Listens to Input::onEvent from now on (once, however often it is called).
    static void Install();
    static void Handle(const InputEvent& event);
    // The held movement keys: x right, y up, each -1..1 (opposite keys cancel).
    [[nodiscard]] static Vector2 MovementKeys();
    // Lets go of every key, as when the window loses the keyboard.
    static void Reset();
};

}  // namespace kage
