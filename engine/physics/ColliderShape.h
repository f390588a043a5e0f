#pragma once
// The size of a collider's shape in world units, its object's scale applied: what the
// collision world builds its shape from. Colliders describe themselves with this plain value
// so that no public header depends on the collision back-end.
#include "engine/core/Math.h"

namespace kage {

struct HeightField;

struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule, HeightField };
    Kind kind = Kind::Sphere;
    float radius = 0;     // sphere, capsule
    float height = 0;     // capsule: the whole length, both caps included
    int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
    Vector3 halfExtents;  // box
    const HeightField* field = nullptr;  // height field: its collider's, which outlives the shape
    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

}  // namespace kage
