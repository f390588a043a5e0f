/*
 * Finds what lies under a point and routes presses, moves and lifts to widgets. Each lookup builds
 * a fresh draw list and scans it from the end. PointerDown first offers the press to the widget's
 * OnPointerDown and, if that accepts, records the widget in Captures; moves and the lift then
 * reach it through Holder, without another look at what is under the point.
 */
#include "engine/ui/UiInput.h"

#include <map>
#include <ranges>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawList.h"

namespace kage {
namespace {

// Shared by the pointer functions and keyed by pointer number. The Ref is what lets Holder notice
// that a widget has been destroyed.
std::map<int, Ref<Selectable>>& Captures() {
    static std::map<int, Ref<Selectable>> captures;
    return captures;
}

// The live widget holding the pointer; a destroyed one lets go of it.
Selectable* Holder(int pointer) {
    auto it = Captures().find(pointer);
    if (it == Captures().end()) return nullptr;
    Selectable* holder = it->second.get();
    if (holder == nullptr) Captures().erase(it);
    return holder;
}

}  // namespace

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
        // Dimmers and graphics that are not raycast targets fall through, so the search goes on to
        // what lies beneath them.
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

bool UiInput::PointerDown(int pointer, Vector2 canvasPoint) {
    PointerUp(pointer, canvasPoint);  // a lift that never came
    Selectable* target = SelectableAt(canvasPoint);
    if (target == nullptr || !target->IsInteractable()) return false;
    if (target->OnPointerDown(canvasPoint)) {
        Captures()[pointer] = target;
        return true;
    }
    return target->OnTouch(canvasPoint);
}

void UiInput::PointerMove(int pointer, Vector2 canvasPoint) {
    // A holder that is no longer interactable misses the moves but keeps the capture, so it still
    // gets the lift.
    if (Selectable* holder = Holder(pointer); holder && holder->IsInteractable()) {
        holder->OnPointerMove(canvasPoint);
    }
}

void UiInput::PointerUp(int pointer, Vector2 canvasPoint) {
    Selectable* holder = Holder(pointer);
    // Released before the callback, so Captured() is already false for this pointer inside
    // OnPointerUp.
    Captures().erase(pointer);
    if (holder) holder->OnPointerUp(canvasPoint);
}

bool UiInput::Captured(int pointer) {
    return Holder(pointer) != nullptr;
}

}  // namespace kage
