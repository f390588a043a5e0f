#include "engine/physics/ConeTwistJoint.h"

#include "engine/physics/PhysicsWorld.h"

namespace kage {

ConeTwistJoint::~ConeTwistJoint() {
    // As for colliders: only a guard against a path that deletes without disabling.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveJoint(*this);
}

void ConeTwistJoint::OnEnable() {
    PhysicsWorld::Instance().AddJoint(*this);
}

void ConeTwistJoint::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveJoint(*this);
}

}  // namespace kage
