/*
 * Converts a 0..1 scroll position into a negative offset of the content inside its viewport, and
 * pixel movement into a change of that position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace kage {

Vector2 ScrollRect::Overflow() const {
    auto* viewport = GetComponent<RectTransform>();
    if (viewport == nullptr || !content) return {};
    return {std::max(0.0f, content->rect.width - viewport->rect.width),
            std::max(0.0f, content->rect.height - viewport->rect.height)};
}

void ScrollRect::ScrollBy(Vector2 pixels) {
    Vector2 overflow = Overflow();
    // The overflow is the divisor below, so an axis whose content fits must be left out.
    if (horizontal && overflow.x > 0) {
        normalizedPosition.x = Mathf::Clamp01(normalizedPosition.x + pixels.x / overflow.x);
    }
    if (vertical && overflow.y > 0) {
        normalizedPosition.y = Mathf::Clamp01(normalizedPosition.y + pixels.y / overflow.y);
    }
    UpdateContent();
}

void ScrollRect::UpdateContent() {
    if (!content) return;
    Vector2 overflow = Overflow();
    // Content 1000 wide in a viewport 400 wide overflows by 600, so position 0.5 gives x = -300.
    if (horizontal) content->rect.x = -overflow.x * Mathf::Clamp01(normalizedPosition.x);
    if (vertical) content->rect.y = -overflow.y * Mathf::Clamp01(normalizedPosition.y);
}

}  // namespace kage
