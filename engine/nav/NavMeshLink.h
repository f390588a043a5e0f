#pragma once
// A way between two points that the mesh itself cannot join: a ladder, a jump down, a gap.
// Points are in the object's local space; the link is read when the mesh is built.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kage {

class NavMeshLink final : public Component {
  public:
    Vector3 startPoint;
    Vector3 endPoint;
    bool bidirectional = true;
    float width = 0.5f;  // how close an agent must pass to the start to take the link
};

}  // namespace kage
