/*
 * Keeps a door's state and, only when it changes, has the surface above it switch the doorway.
 */
#include "engine/nav/NavMeshDoor.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSurface.h"

namespace kage {

void NavMeshDoor::SetOpen(bool open) {
    if (open == open_) return;
    open_ = open;
    if (NavMeshSurface* surface = gameObject().GetComponentInParent<NavMeshSurface>())
        surface->ApplyDoor(*this);
}

}  // namespace kage
