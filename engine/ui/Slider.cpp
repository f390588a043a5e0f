/*
 * Keeps a slider's value within its range and maps a touch's horizontal position onto that range.
 * Reads go through Constrain as well as writes, so a range changed after the value was stored
 * still bounds value().
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace kage {

float Slider::Constrain(float v) const {
    // Ordering the ends first lets minValue be the larger one.
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    float clamped = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? static_cast<float>(Mathf::RoundToInt(clamped)) : clamped;
}

void Slider::SetValue(float v) {
    float before = value();
    value_ = Constrain(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Mathf::Clamp01((value() - minValue) / (maxValue - minValue));
}

bool Slider::OnTouch(Vector2 canvasPoint) {
    auto* rt = GetComponent<RectTransform>();
    if (rt == nullptr || rt->rect.width <= 0) return false;
    Rect r = rt->WorldRect();
    float t = Mathf::Clamp01((canvasPoint.x - r.x) / r.width);
    // With minValue 10 and maxValue 0, a touch a quarter along gives 10 + 0.25 * -10 = 7.5.
    SetValue(minValue + t * (maxValue - minValue));
    return true;
}

}  // namespace kage
