/*
 * Writes drags, wheel notches and held movement to the engine's Input axes. Held axes keep one
 * share per source in a shared map, so either source can change without losing the other's.
 */
#include "packages/touch/TouchAxes.h"

#include <array>
#include <map>
#include <string>

namespace kage {
namespace {

using Shares = std::array<float, 2>;  // by AxisSource

std::map<std::string, Shares, std::less<>>& Sources() {
    static std::map<std::string, Shares, std::less<>> sources;
    return sources;
}

}  // namespace

// 200 pixels right and 100 down give +0.5 and -0.25.
void TouchAxes::AddDrag(Vector2 canvasDelta) {
    Input::AddAxisDelta(kMouseX, canvasDelta.x / kDragPixelsPerUnit);
    Input::AddAxisDelta(kMouseY, -canvasDelta.y / kDragPixelsPerUnit);
}

void TouchAxes::AddScroll(float notches) {
    Input::AddAxisDelta(kMouseScrollWheel, notches * kScrollPerNotch);
}

void TouchAxes::SetSource(std::string_view axis, AxisSource source, float value) {
    auto it = Sources().find(axis);
    if (it == Sources().end()) it = Sources().emplace(std::string(axis), Shares{}).first;
    // Shares are stored unclamped: joystick 0.7 and keys 1 give 1, and 0.7 is back once the keys
    // drop to 0.
    it->second[static_cast<size_t>(source)] = value;
    Input::SetAxis(axis, Mathf::Clamp(it->second[0] + it->second[1], -1.0f, 1.0f));
}

void TouchAxes::Reset() {
    for (const auto& [axis, shares] : Sources()) Input::SetAxis(axis, 0);
    Sources().clear();
}

}  // namespace kage
