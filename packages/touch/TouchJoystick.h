#pragma once
// The movement joystick: a finger that goes down inside the ring drags the knob, which
// follows it up to the ring's edge; "Horizontal" and "Vertical" follow the knob (-1..1, right
// and up positive) and go back to 0 when the finger lifts or the joystick is hidden. The
// window's movement keys push it too (the knob shows them while no finger holds it); while a
// scene has a joystick but it is hidden, the keys move nothing, as a finger could not.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace kage {

class TouchJoystick final : public Selectable {
  public:
    float radius = 90;        // of the ring, canvas pixels, round the object's centre
    Ref<RectTransform> knob;  // a child, kept centred on the knob's position

    TouchJoystick() { ++live_; }
    ~TouchJoystick() override { --live_; }
    TouchJoystick(const TouchJoystick&) = delete;
    TouchJoystick& operator=(const TouchJoystick&) = delete;

    // The finger's push: x right, y up; its length is at most 1.
    [[nodiscard]] Vector2 value() const { return value_; }
    // How many joysticks there are, shown or not.
    [[nodiscard]] static int Live() { return live_; }

    void Update() override;
    void OnDisable() override;

  protected:
    bool OnPointerDown(Vector2 canvasPoint) override;
    void OnPointerMove(Vector2 canvasPoint) override;
    void OnPointerUp(Vector2 canvasPoint) override;

  private:
    [[nodiscard]] Vector2 Centre() const;
    void Follow(Vector2 canvasPoint);
    void Show(Vector2 value);
    void PlaceKnob(Vector2 push);
    void SetKeys(Vector2 keys);

    static inline int live_ = 0;
    Vector2 value_;
    bool dragging_ = false;
};

}  // namespace kage
