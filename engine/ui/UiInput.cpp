#include "engine/ui/UiInput.h"

#include <ranges>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawList.h"

namespace kage {

Graphic* UiInput::RaycastAt(Vector2 canvasPoint) {
    auto elements = UiDrawList::Build();
    for (const UiElement& e : std::views::reverse(elements)) {
        if (e.kind == UiElementKind::Graphic && e.graphic->raycastTarget && e.Hit(canvasPoint)) {
            return e.graphic;
        }
    }
    return nullptr;
}

Selectable* UiInput::SelectableAt(Vector2 canvasPoint) {
    auto elements = UiDrawList::Build();
    for (const UiElement& e : std::views::reverse(elements)) {
        if (!e.Hit(canvasPoint)) continue;
        if (e.kind == UiElementKind::Selectable) return e.selectable;
        if (e.kind == UiElementKind::Graphic && e.graphic->raycastTarget) {
            return e.graphic->gameObject().GetComponentInParent<Selectable>();
        }
    }
    return nullptr;
}

bool UiInput::Touch(Vector2 canvasPoint) {
    Selectable* target = SelectableAt(canvasPoint);
    if (target == nullptr || !target->IsInteractable()) return false;
    return target->OnTouch(canvasPoint);
}

}  // namespace kage
