#pragma once
// The window's keys and mouse on the touch controls, by the KeyBindings table: a key holds
// its control down as a finger would (a plain button clicks when the key goes down), a
// movement key moves its axis, a mouse drag that starts on the world (not on the canvas)
// moves "Mouse X"/"Mouse Y", the wheel "Mouse ScrollWheel". Mouse buttons count as keys only
// where no canvas graphic is under the pointer: a click on a widget is the widget's.
#include "engine/app/InputEvent.h"

namespace kage {

class DeviceInput {
  public:
    // Listens to Input::onEvent from now on (once, however often it is called).
    static void Install();
    static void Handle(const InputEvent& event);
    // Lets go of every key, as when the window loses the keyboard.
    static void Reset();
};

}  // namespace kage
