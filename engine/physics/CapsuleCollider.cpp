#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace kage {

ColliderShape CapsuleCollider::WorldShape(Vector3 s) const {
    const float scale[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    // An axis out of range falls back to the upright capsule.
    int axis = direction >= 0 && direction <= 2 ? direction : 1;
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.direction = axis;
    shape.radius = std::fabs(radius) * across;
    shape.height = std::max(std::fabs(height) * scale[axis], 2.0f * shape.radius);
    return shape;
}

}  // namespace kage
