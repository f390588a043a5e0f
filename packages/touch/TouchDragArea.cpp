/*
 * Sends the step between successive finger positions to TouchAxes, moving last_ along each time so
 * that no stretch is counted twice.
 */
#include "packages/touch/TouchDragArea.h"

#include "packages/touch/TouchAxes.h"

namespace kage {

bool TouchDragArea::OnPointerDown(Vector2 canvasPoint) {
    dragging_ = true;
    last_ = canvasPoint;
    return true;
}

void TouchDragArea::OnPointerMove(Vector2 canvasPoint) {
    if (!dragging_) return;
    TouchAxes::AddDrag(canvasPoint - last_);
    last_ = canvasPoint;
}

void TouchDragArea::OnPointerUp(Vector2 /*canvasPoint*/) {
    dragging_ = false;
}

}  // namespace kage
