#pragma once
// A value in [minValue, maxValue], drawn as a track filled up to the value with a handle.
// A touch sets the value from where it lands along the slider's width.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace kage {

class Slider final : public Selectable {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    // The value, clamped to the current range (and rounded when wholeNumbers).
    [[nodiscard]] float value() const { return Constrain(value_); }
    // Clamps and rounds; raises onValueChanged only if the value changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // Where the value sits in the range, 0..1.
    [[nodiscard]] float normalizedValue() const;

  protected:
    bool OnTouch(Vector2 canvasPoint) override;

  private:
    [[nodiscard]] float Constrain(float v) const;
    float value_ = 0;
};

}  // namespace kage
