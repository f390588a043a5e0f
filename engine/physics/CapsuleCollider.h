#pragma once
// A capsule along one local axis (`direction`: 0 x, 1 y, 2 z) around the collider's centre.
// `height` is the whole length, caps included; below twice the radius it is a sphere. The
// axis scale stretches the height, the larger of the other two the radius.
#include "engine/physics/Collider.h"

namespace kage {

class CapsuleCollider final : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    [[nodiscard]] ColliderShape WorldShape(Vector3 lossyScale) const override;
};

}  // namespace kage
