#pragma once
// An area of the canvas that turns a finger's drag into "Mouse X" and "Mouse Y" (the menus'
// preview stage, the gameplay camera area). Each frame the axes hold what the finger moved
// since the last one.
#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"

namespace kage {

class TouchDragArea final : public Selectable {
  public:
    [[nodiscard]] bool IsDragging() const { return dragging_; }

    void OnDisable() override { dragging_ = false; }

  protected:
    bool OnPointerDown(Vector2 canvasPoint) override;
    void OnPointerMove(Vector2 canvasPoint) override;
    void OnPointerUp(Vector2 canvasPoint) override;

  private:
    bool dragging_ = false;
    Vector2 last_;
};

}  // namespace kage
