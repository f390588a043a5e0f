/*
 * Searches a newly built draw list from its end, so the topmost match comes first, and hit-tests
 * each candidate before accepting it. FindButton and IsPressed both rest on that search.
 */
#include "packages/touch/TouchControls.h"

#include <algorithm>
#include <ranges>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiInput.h"
#include "packages/touch/TouchButton.h"

namespace kage {

Selectable* TouchControls::Find(std::span<const std::string_view> names) {
    auto elements = UiDrawList::Build();
    for (const UiElement& e : std::views::reverse(elements)) {
        if (e.kind != UiElementKind::Selectable || !e.selectable->IsInteractable()) continue;
        const std::string& name = e.selectable->gameObject().name;
        if (name.empty() || std::ranges::find(names, name) == names.end()) continue;
        // Covered by a panel in front (a loading screen, a popup), no finger can reach it.
        const Vector2 centre{e.rect.x + e.rect.width / 2, e.rect.y + e.rect.height / 2};
        // Only the centre is tested; a match covered there is passed over and the search goes on
        // below it.
        if (UiInput::SelectableAt(centre) == e.selectable) return e.selectable;
    }
    return nullptr;
}

// Gives nullptr if the topmost match is another kind of widget, even with a TouchButton of that
// name beneath.
TouchButton* TouchControls::FindButton(std::string_view name) {
    return dynamic_cast<TouchButton*>(Find(std::span(&name, 1)));
}

bool TouchControls::IsPressed(std::string_view name) {
    const TouchButton* button = FindButton(name);
    return button != nullptr && button->IsPressed();
}

}  // namespace kage
