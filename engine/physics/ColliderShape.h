#pragma once
// The size of a collider's shape in world units, its object's scale applied: what the
// collision world builds its shape from. Colliders describe themselves with this plain value
// so that no public header depends on the collision back-end.
#include "engine/core/Math.h"

namespace kage {

struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule };
    Kind kind = Kind::Sphere;
    float radius = 0;     // sphere, capsule
    float height = 0;     // capsule: the whole length, both caps included
    int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
    Vector3 halfExtents;  // box
    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

}  // namespace kage
