#pragma once
// A push button; its look comes from the graphics on it and below it.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace kage {

class Button final : public Selectable {
  public:
    Event<> onClick;

    // Raises onClick if the button is interactable; returns whether it did.
    bool Press();

  protected:
    bool OnTouch(Vector2 canvasPoint) override;
};

}  // namespace kage
