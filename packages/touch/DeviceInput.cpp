/*
 * Turns window events into presses, releases and axis values. Input::onEvent calls Handle, which
 * sends key events to KeyDown and KeyUp; these look the key up in KeyBindings and either press a
 * control found by TouchControls or recompute the movement axes. One shared State remembers the
 * keys down and the button each one holds, so a release undoes what its press did. Reset undoes
 * the same things when focus goes, since the key-up events may not come.
 */
#include "packages/touch/DeviceInput.h"

#include <map>
#include <set>

#include "engine/app/Input.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiInput.h"
#include "packages/touch/KeyBindings.h"
#include "packages/touch/TouchAxes.h"
#include "packages/touch/TouchButton.h"
#include "packages/touch/TouchControls.h"
#include "packages/touch/TouchJoystick.h"

namespace kage {
namespace {

// worldDrags equals the number of mouse buttons in `down`: both change together in KeyDown, KeyUp
// and Reset.
struct State {
    std::set<KeyCode> down;
    std::map<KeyCode, Ref<TouchButton>> holding;  // which button each key holds down
    int worldDrags = 0;                           // mouse buttons down on the world
};

State& Keys() {
    static State state;
    return state;
}

bool IsMouseButton(KeyCode key) {
    return key == KeyCode::Mouse0 || key == KeyCode::Mouse1 || key == KeyCode::Mouse2;
}

bool OnWorld(const InputEvent& event) {
    return !event.onCanvas || UiInput::RaycastAt(event.position) == nullptr;
}

// Adds the shares of the held keys bound to `axis`: W and UpArrow give 2, clamped to 1; with S
// down as well the sum is 1.
float KeySum(std::string_view axis) {
    float sum = 0;
    for (KeyCode key : Keys().down) {
        const KeyBinding* binding = KeyBindings::Find(key);
        if (binding && binding->axis == axis) sum += binding->value;
    }
    return Mathf::Clamp(sum, -1, 1);
}

// A joystick takes the keys itself, each frame while it is shown.
void UpdateMovement() {
    if (TouchJoystick::Live() > 0) return;
    const Vector2 keys = DeviceInput::MovementKeys();
    TouchAxes::SetSource(TouchAxes::kHorizontal, AxisSource::Keys, keys.x);
    TouchAxes::SetSource(TouchAxes::kVertical, AxisSource::Keys, keys.y);
}

void PressControl(KeyCode key, const KeyBinding& binding) {
    Selectable* control = TouchControls::Find(binding.controls);
    if (auto* touch = dynamic_cast<TouchButton*>(control)) {
        touch->Press();
        Keys().holding[key] = touch;
    } else if (auto* button = dynamic_cast<Button*>(control)) {
        // A plain Button is not recorded, because it clicks at once and has nothing to let go of.
        button->Press();
    }
}

// Goes by the recorded button, not by a new search: by now another control may be on top, or the
// button may be gone.
void ReleaseControl(KeyCode key) {
    auto it = Keys().holding.find(key);
    if (it == Keys().holding.end()) return;
    if (TouchButton* touch = it->second.get()) touch->Release();
    Keys().holding.erase(it);
}

void KeyDown(const InputEvent& event) {
    const bool mouse = IsMouseButton(event.key);
    // The widget check comes before the insert, so KeyUp finds no entry for such a click and
    // leaves worldDrags alone.
    if (mouse && !OnWorld(event)) return;
    // Repeated key-downs stop here, or one key would press its button twice and release it once.
    if (!Keys().down.insert(event.key).second) return;  // already down
    if (mouse) ++Keys().worldDrags;
    const KeyBinding* binding = KeyBindings::Find(event.key);
    if (binding == nullptr) return;
    if (!binding->axis.empty()) {
        UpdateMovement();
    } else {
        PressControl(event.key, *binding);
    }
}

void KeyUp(const InputEvent& event) {
    if (Keys().down.erase(event.key) == 0) return;  // its press went to a widget
    if (IsMouseButton(event.key)) --Keys().worldDrags;
    ReleaseControl(event.key);
    const KeyBinding* binding = KeyBindings::Find(event.key);
    if (binding && !binding->axis.empty()) UpdateMovement();
}

}  // namespace

void DeviceInput::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Input::onEvent.Add(&DeviceInput::Handle);
}

void DeviceInput::Handle(const InputEvent& event) {
    switch (event.type) {
        case InputEventType::KeyDown:
            KeyDown(event);
            break;
        case InputEventType::KeyUp:
            KeyUp(event);
            break;
        case InputEventType::PointerMove:
            // A drag held by a widget (the stage, the joystick) is that widget's.
            if (Keys().worldDrags > 0 && !UiInput::Captured(0)) TouchAxes::AddDrag(event.delta);
            break;
        case InputEventType::Wheel:
            TouchAxes::AddScroll(event.delta.y);
            break;
        case InputEventType::FocusLost:
            Reset();
            break;
    }
}

Vector2 DeviceInput::MovementKeys() {
    return {KeySum(TouchAxes::kHorizontal), KeySum(TouchAxes::kVertical)};
}

void DeviceInput::Reset() {
    for (auto& [key, button] : Keys().holding) {
        if (TouchButton* touch = button.get()) touch->Release();
    }
    Keys() = State{};
    TouchAxes::SetSource(TouchAxes::kHorizontal, AxisSource::Keys, 0);
    TouchAxes::SetSource(TouchAxes::kVertical, AxisSource::Keys, 0);
}

}  // namespace kage
