#pragma once
// A doorway that agents cross only while its door is open. The level's mesh is built through
// the doorway as if the door were not there (the colliders on this object and below it are
// left out), and the mesh's polygons inside the passage are switched on and off with the door:
// an open door lets agents through, a shut one is a wall to them, and neither costs a rebuild.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kage {

class NavMeshDoor final : public Component {
  public:
    // The passage, a box in the object's local space: the door leaf's place. The mesh closes
    // it an agent's radius wider on each side, where a wall would keep agents off too.
    Vector3 center;
    Vector3 size{1, 2, 0.4f};

    // Opens or shuts the passage for the agents of the surface this door belongs to.
    void SetOpen(bool open);
    [[nodiscard]] bool isOpen() const { return open_; }

  private:
    bool open_ = false;
};

}  // namespace kage
