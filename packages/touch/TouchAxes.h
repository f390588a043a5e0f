#pragma once
// The touch controls' input axes. A drag on a drag area (the preview stage, the camera area)
// moves "Mouse X" and "Mouse Y" for the frames it moves in, the mouse wheel moves
// "Mouse ScrollWheel"; the joystick and the movement keys hold "Horizontal" and "Vertical"
// (-1..1, right and up positive). The headless driver's `axis` holds any of them.
#include <string_view>

#include "engine/app/Input.h"
#include "engine/core/Math.h"

namespace kage {

// Who moves a held axis; their values add up, clamped to -1..1.
enum class AxisSource { Joystick, Keys };

class TouchAxes {
  public:
    static constexpr std::string_view kMouseX = "Mouse X";
    static constexpr std::string_view kMouseY = "Mouse Y";
    static constexpr std::string_view kMouseScrollWheel = "Mouse ScrollWheel";
    static constexpr std::string_view kHorizontal = "Horizontal";
    static constexpr std::string_view kVertical = "Vertical";
    // A drag this long in canvas pixels is one unit of "Mouse X" or "Mouse Y": a drag across
    // half the stage swings the preview round about half a turn.
    static constexpr float kDragPixelsPerUnit = 400;
    // One wheel notch: half a metre of preview zoom.
    static constexpr float kScrollPerNotch = 0.1f;

    [[nodiscard]] static float GetAxis(std::string_view name) { return Input::GetAxis(name); }

    // A drag by `canvasDelta` pixels (y down) in the coming frame: right and up are positive.
    static void AddDrag(Vector2 canvasDelta);
    // Wheel notches (or pinch) in the coming frame; positive zooms in.
    static void AddScroll(float notches);
    // `source`'s share of a held axis (a joystick's, the keys').
    static void SetSource(std::string_view axis, AxisSource source, float value);
    static void Reset();
};

}  // namespace kage
