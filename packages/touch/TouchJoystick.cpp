#include "packages/touch/TouchJoystick.h"

#include "engine/core/GameObject.h"
#include "packages/touch/TouchAxes.h"

namespace kage {
namespace {

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

void TouchJoystick::OnDisable() {
    Show({});
}

bool TouchJoystick::OnPointerDown(Vector2 canvasPoint) {
    if (Length(canvasPoint - Centre()) > radius) return false;  // a press in the corner
    Follow(canvasPoint);
    return true;
}

void TouchJoystick::OnPointerMove(Vector2 canvasPoint) {
    Follow(canvasPoint);
}

void TouchJoystick::OnPointerUp(Vector2 /*canvasPoint*/) {
    Show({});
}

Vector2 TouchJoystick::Centre() const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    Rect r = rt ? rt->WorldRect() : Rect{};
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void TouchJoystick::Follow(Vector2 canvasPoint) {
    Vector2 offset = (canvasPoint - Centre()) * (1 / radius);
    const float length = Length(offset);
    if (length > 1) offset = offset * (1 / length);
    Show({offset.x, -offset.y});
}

void TouchJoystick::Show(Vector2 value) {
    value_ = value;
    TouchAxes::SetSource(TouchAxes::kHorizontal, AxisSource::Joystick, value.x);
    TouchAxes::SetSource(TouchAxes::kVertical, AxisSource::Joystick, value.y);
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!knob || own == nullptr) return;
    Rect& k = knob->rect;
    k.x = own->rect.width / 2 - k.width / 2 + value.x * radius;
    k.y = own->rect.height / 2 - k.height / 2 - value.y * radius;
}

}  // namespace kage
