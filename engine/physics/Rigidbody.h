#pragma once
// Makes the object's first Collider a body that the physics step moves: it falls, tumbles,
// is pushed by contacts and held by joints, in the same world as every other collider. After
// each step the body's pose is written to the object's Transform; setting the Transform from
// game code puts the body there. A kinematic body is moved only by its Transform and pushes
// moving bodies aside. An object with no collider has no body: its Rigidbody does nothing.
//
// Units: kilograms, metres per second, radians per second, newtons. `drag` and `angularDrag`
// are the share (0..1) of speed lost per second. Velocities read zero, and are not kept,
// while the body is out of the world (no collider, object inactive, component disabled).
// A body slower than `sleepThreshold` (and 1.6 rad/s for each m/s of it) for half a second,
// with everything it touches or is joined to, sleeps until something wakes it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace kage {

enum class ForceMode { Force, Impulse };

class Rigidbody final : public Behaviour {
  public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    float sleepThreshold = 0.3f;  // m/s

    ~Rigidbody() override;

    [[nodiscard]] Vector3 velocity() const;
    void SetVelocity(Vector3 value);
    [[nodiscard]] Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 value);
    // A force acts over the next physics step; an impulse changes the velocity at once.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    [[nodiscard]] bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kage
