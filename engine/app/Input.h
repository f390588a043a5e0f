#pragma once
// Named input axes ("Mouse X", "Horizontal", ...) and the device's key and pointer events.
// Axes: a control sets a value that stays until it changes (a joystick), adds a delta for
// the coming frame only (a drag), or the headless driver holds a value for a number of frames,
// which wins over the others while it lasts. Game code reads GetAxis each frame.
// Events: the window posts them as they arrive; DispatchEvents hands them to onEvent before
// the frame that should see them.
#include <string>
#include <string_view>

#include "engine/app/InputEvent.h"
#include "engine/core/Event.h"

namespace kage {

class Input {
  public:
    [[nodiscard]] static float GetAxis(std::string_view name);
    // Holds `name` at `value` for the next `frames` frames, then it returns to 0.
    static void HoldAxis(std::string_view name, float value, int frames);
    // Keeps `name` at `value` until it is set again.
    static void SetAxis(std::string_view name, float value);
    // Adds `delta` to `name` for the coming frame.
    static void AddAxisDelta(std::string_view name, float delta);
    // Counts a frame down and clears the frame's deltas; the runtime host calls it after each
    // frame.
    static void EndFrame();
    static void Reset();

    static void Post(const InputEvent& event);
    // Hands the posted events to onEvent in order and empties the queue.
    static void DispatchEvents();
    static inline Event<const InputEvent&> onEvent;
};

}  // namespace kage
