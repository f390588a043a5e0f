#pragma once
// The touch controls' input axes. A drag on the preview stage moves "Mouse X" and "Mouse Y",
// a pinch moves "Mouse ScrollWheel"; the headless driver's `axis` holds them, a window feeds
// them from the pointer. Values are per frame and 0 while nothing moves.
#include <string_view>

#include "engine/app/Input.h"

namespace kage {

class TouchAxes {
  public:
    static constexpr std::string_view kMouseX = "Mouse X";
    static constexpr std::string_view kMouseY = "Mouse Y";
    static constexpr std::string_view kMouseScrollWheel = "Mouse ScrollWheel";

    [[nodiscard]] static float GetAxis(std::string_view name) { return Input::GetAxis(name); }
};

}  // namespace kage
