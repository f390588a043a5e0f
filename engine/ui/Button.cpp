/*
 * Sends touches through Press, so a non-interactable button raises no click.
 */
#include "engine/ui/Button.h"

namespace kage {

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

bool Button::OnTouch(Vector2 /*canvasPoint*/) {
    return Press();
}

}  // namespace kage
