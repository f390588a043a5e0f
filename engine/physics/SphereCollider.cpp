/*
 * Derives a collision sphere from the collider's radius and its object's scale, never with a
 * negative radius: radius 0.5 under scale (1, -3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace kage {

ColliderShape SphereCollider::WorldShape(Vector3 s) const {
    float largest = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = std::fabs(radius) * largest;
    return shape;
}

}  // namespace kage
