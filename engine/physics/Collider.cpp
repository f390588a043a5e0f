#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace kage {

Collider::~Collider() {
    // Every engine path disables a collider before deleting it; this only guards against a
    // dangling entry in the world should one be missed.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Forget(*this);
}

Bounds Collider::bounds() const {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        if (auto b = world->BoundsOf(*this)) return *b;
    }
    const Transform& t = transform();
    return {CenterFor(t.position(), t.rotation(), t.lossyScale()), Vector3::zero()};
}

Vector3 Collider::CenterFor(Vector3 position, Quaternion rotation, Vector3 scale) const {
    if (center == Vector3::zero()) return position;
    return position + rotation * Vector3::Scale(scale, center);
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Remove(*this);
}

}  // namespace kage
