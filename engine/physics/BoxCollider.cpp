/*
 * Gives the box's world half extents, kept positive under a mirrored scale: size 2 at scale -3
 * gives 3.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace kage {

ColliderShape BoxCollider::WorldShape(Vector3 s) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.halfExtents = {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f,
                         std::fabs(size.z * s.z) * 0.5f};
    return shape;
}

}  // namespace kage
