/*
 * Forwards each request on a body to the physics world, which holds the velocity and sleep state;
 * the component itself keeps only settings. Enabling attaches it and creates the world if needed.
 * The other calls use just an existing world, so without one setters do nothing and getters return
 * zero or false.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace kage {
namespace {

// The amount is not stored when there is no world, so a velocity set before then is lost rather
// than applied later.
void Drive(Rigidbody& body, PhysicsWorld::Motion motion, Vector3 amount) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Drive(body, motion, amount);
}

}  // namespace

Rigidbody::~Rigidbody() {
    // Engine paths disable a component before deleting it; this only keeps the world from
    // holding on to a deleted one should a path miss that.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Detach(*this);
}

Vector3 Rigidbody::velocity() const {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->VelocityOf(*this, false) : Vector3{};
}

void Rigidbody::SetVelocity(Vector3 value) {
    Drive(*this, PhysicsWorld::Motion::Velocity, value);
}

Vector3 Rigidbody::angularVelocity() const {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->VelocityOf(*this, true) : Vector3{};
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    Drive(*this, PhysicsWorld::Motion::Spin, value);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    auto motion =
        mode == ForceMode::Impulse ? PhysicsWorld::Motion::Impulse : PhysicsWorld::Motion::Force;
    Drive(*this, motion, force);
}

// False also when no world exists, so it does not prove that the body is moving.
bool Rigidbody::IsSleeping() const {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world != nullptr && world->Sleeping(*this);
}

void Rigidbody::Sleep() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetSleeping(*this, true);
}

void Rigidbody::WakeUp() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetSleeping(*this, false);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Instance().Attach(*this);
}

// Uses Current rather than Instance so that disabling a body after a reset does not create a new
// world.
void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Detach(*this);
}

}  // namespace kage
