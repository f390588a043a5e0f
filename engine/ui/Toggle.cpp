/*
 * Flips through SetIsOn, so a touch raises the same event as code does.
 */
#include "engine/ui/Toggle.h"

namespace kage {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

bool Toggle::OnTouch(Vector2 /*canvasPoint*/) {
    SetIsOn(!isOn_);
    return true;
}

}  // namespace kage
