#pragma once
// Base of the widgets a player can operate. A Selectable takes touches inside its own
// RectTransform and through any graphic below it in the hierarchy.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace kage {

class Selectable : public Behaviour {
  public:
    bool interactable = true;

    // Interactable, enabled and active in the hierarchy.
    [[nodiscard]] bool IsInteractable() const;

  protected:
    friend class UiInput;
    // A touch at a canvas point inside this widget; true when the widget took it. Only called
    // while IsInteractable().
    virtual bool OnTouch(Vector2 /*canvasPoint*/) { return false; }
    // A finger (or the mouse button) goes down on this widget. True captures the pointer: its
    // moves and its lift then come here wherever they happen. False leaves the press to
    // OnTouch, as a tap.
    virtual bool OnPointerDown(Vector2 /*canvasPoint*/) { return false; }
    virtual void OnPointerMove(Vector2 /*canvasPoint*/) {}
    virtual void OnPointerUp(Vector2 /*canvasPoint*/) {}
};

}  // namespace kage
