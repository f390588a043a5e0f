/*
 * Turns a finger's offset from the ring's centre into the joystick share of the movement axes, and
 * the held keys into the keys share. Pointer events go through Follow and Show, Update polls
 * DeviceInput and goes through SetKeys, and both end in PlaceKnob. While dragging_ is set, the
 * keys still reach the axes but leave the knob to the finger.
 */
#include "packages/touch/TouchJoystick.h"

#include "engine/core/GameObject.h"
#include "packages/touch/DeviceInput.h"
#include "packages/touch/TouchAxes.h"

namespace kage {
namespace {

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Vector2 ClampLength(Vector2 v) {
    const float length = Length(v);
    return length > 1 ? v * (1 / length) : v;
}

}  // namespace

void TouchJoystick::Update() {
    SetKeys(DeviceInput::MovementKeys());
}

void TouchJoystick::OnDisable() {
    dragging_ = false;
    Show({});
    SetKeys({});
}

bool TouchJoystick::OnPointerDown(Vector2 canvasPoint) {
    if (Length(canvasPoint - Centre()) > radius) return false;  // a press in the corner
    dragging_ = true;
    Follow(canvasPoint);
    return true;
}

void TouchJoystick::OnPointerMove(Vector2 canvasPoint) {
    Follow(canvasPoint);
}

void TouchJoystick::OnPointerUp(Vector2 /*canvasPoint*/) {
    dragging_ = false;
    Show({});
}

Vector2 TouchJoystick::Centre() const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    Rect r = rt ? rt->WorldRect() : Rect{};
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void TouchJoystick::Follow(Vector2 canvasPoint) {
    // With radius 90, a finger 45 right and 45 below gives (0.5, 0.5), shown as (0.5, -0.5); one
    // 180 right is cut to (1, 0).
    const Vector2 offset = ClampLength((canvasPoint - Centre()) * (1 / radius));
    Show({offset.x, -offset.y});
}

void TouchJoystick::Show(Vector2 value) {
    value_ = value;
    TouchAxes::SetSource(TouchAxes::kHorizontal, AxisSource::Joystick, value.x);
    TouchAxes::SetSource(TouchAxes::kVertical, AxisSource::Joystick, value.y);
    PlaceKnob(value);
}

void TouchJoystick::SetKeys(Vector2 keys) {
    TouchAxes::SetSource(TouchAxes::kHorizontal, AxisSource::Keys, keys.x);
    TouchAxes::SetSource(TouchAxes::kVertical, AxisSource::Keys, keys.y);
    // W and D give (1, 1) on the axes, but the knob is cut to about (0.71, 0.71) to stay on the
    // ring.
    if (!dragging_) PlaceKnob(ClampLength(keys));
}

void TouchJoystick::PlaceKnob(Vector2 push) {
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!knob || own == nullptr) return;
    Rect& k = knob->rect;
    k.x = own->rect.width / 2 - k.width / 2 + push.x * radius;
    // The rectangle's y runs down, so an upward push is subtracted.
    k.y = own->rect.height / 2 - k.height / 2 - push.y * radius;
}

}  // namespace kage
