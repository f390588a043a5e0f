#pragma once
// Internal: a touching pair of colliders and the engine events it raises on both objects.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace kage {

struct Contact {
    Ref<Collider> a;  // the side that entered the world first
    Ref<Collider> b;
    bool trigger = false;  // decided when the pair began touching
    bool heardA = false;   // a's side has been told of the enter
    bool heardB = false;
    Vector3 point;
    Vector3 normal;  // unit, from b towards a
};

enum class ContactSide { A, B };

class ContactEvents {
  public:
    // Raises the enter events on every behaviour of one side's object. `stillTouching` is
    // asked before each call: a listener may end the contact by removing either side.
    static void Enter(const Contact& contact, ContactSide side,
                      const std::function<bool()>& stillTouching);
    // Raises the exit events on each side that heard the enter.
    static void Exit(const Contact& contact);
};

}  // namespace kage
