/*
 * Ties an object to its map marker. Show has MiniMap::MarkerOf make or return the marker and
 * switches it on; Hide only switches it off, so the next Show reuses it.
 */
#include "packages/minimap/MiniMapItem.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "packages/minimap/MiniMap.h"

namespace kage {

void MiniMapItem::Start() {
    if (showOnStart) Show();
}

void MiniMapItem::Show() {
    MiniMap* target = Map();
    if (!target) {
        Debug::LogWarning(gameObject().name + " has no minimap to show on");
        return;
    }
    GameObject& m = target->MarkerOf(*this);
    marker_ = m;
    m.SetActive(true);
}

void MiniMapItem::Hide() {
    if (marker_) marker_->SetActive(false);
}

MiniMap* MiniMapItem::Map() {
    // A map once found is kept; a failed search is repeated on the next call.
    if (!map) {
        if (auto* found = FindObjectOfType<MiniMap>(true)) map = *found;
    }
    return map.get();
}

}  // namespace kage
