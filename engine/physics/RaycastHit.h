#pragma once
// One hit of a ray query. The pointers are valid during the calling function only.
#include "engine/core/Math.h"

namespace kage {

class Collider;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;                   // world point where the ray meets the collider's surface
    Vector3 normal;                  // unit surface normal there, facing the ray's origin
    float distance = 0;              // metres from the ray's origin to `point`
    Transform* transform = nullptr;  // the collider's object's transform
};

}  // namespace kage
