#pragma once
// A box of `size` (local units) around the collider's centre, turned and scaled with its
// object.
#include "engine/physics/Collider.h"

namespace kage {

class BoxCollider final : public Collider {
  public:
    Vector3 size = Vector3::one();

    [[nodiscard]] ColliderShape WorldShape(Vector3 lossyScale) const override;
};

}  // namespace kage
