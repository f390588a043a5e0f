#pragma once
// A sphere around the collider's centre; the radius grows with the largest axis of the
// object's scale.
#include "engine/physics/Collider.h"

namespace kage {

class SphereCollider final : public Collider {
  public:
    float radius = 0.5f;

    [[nodiscard]] ColliderShape WorldShape(Vector3 lossyScale) const override;
};

}  // namespace kage
