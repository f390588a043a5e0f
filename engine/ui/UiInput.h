#pragma once
// Touches on the canvas. What is under a point is decided in reverse draw order, so the
// topmost thing wins; hidden (inactive) objects and disabled components never take touches.
#include "engine/core/Math.h"

namespace kage {

class Graphic;
class Selectable;

class UiInput {
  public:
    // The topmost enabled raycastTarget graphic under the point, or nullptr.
    [[nodiscard]] static Graphic* RaycastAt(Vector2 canvasPoint);
    // The widget under the point: the topmost one whose own area or whose graphic (or a
    // graphic below it in the hierarchy) is there. nullptr when a non-widget graphic covers
    // the point.
    [[nodiscard]] static Selectable* SelectableAt(Vector2 canvasPoint);
    // Presses what is under the point: a Button clicks, a Toggle flips, a Slider takes the
    // value under the touch. Returns whether an interactable widget took it.
    static bool Touch(Vector2 canvasPoint);

    // Fingers, told apart by `pointer` (the mouse is 0). A press on a widget that follows the
    // finger (a touch button, a joystick) captures it until the lift; on any other widget it
    // is a Touch. Returns whether an interactable widget took it.
    static bool PointerDown(int pointer, Vector2 canvasPoint);
    static void PointerMove(int pointer, Vector2 canvasPoint);
    static void PointerUp(int pointer, Vector2 canvasPoint);
    // A widget holds the pointer.
    [[nodiscard]] static bool Captured(int pointer);
};

}  // namespace kage
