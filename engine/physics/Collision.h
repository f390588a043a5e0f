#pragma once
// What Behaviour::OnCollisionEnter/Exit tells about a contact between two solid colliders:
// the other side. The pointers are valid during the call only; keep a Ref to hold on to them.
#include "engine/core/Math.h"

namespace kage {

class Collider;
class GameObject;

struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // the other collider's object
    Vector3 point;                     // world point of the contact (on exit: the last one seen)
    Vector3 normal;                    // unit, from the other collider towards this one
};

}  // namespace kage
