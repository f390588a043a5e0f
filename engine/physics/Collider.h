#pragma once
// A collision shape on an object. A collider is in the collision world while it is enabled
// and its object is active in the hierarchy; its placement follows the object's Transform
// (position, rotation, lossy scale), read again before every physics step and every query.
//
// Contacts are found once per physics step (after FixedUpdate). A pair in which either side
// is a trigger raises OnTriggerEnter/Exit(other collider) on every Behaviour of both
// objects; two solid colliders raise OnCollisionEnter/Exit(Collision&). Colliders on the same
// object never touch each other. Leaving the world while touching (disabled, deactivated,
// destroyed) raises the exits for both sides at once, while the collider is still alive.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace kage {

class Collider : public Behaviour {
  public:
    bool isTrigger = false;
    Vector3 center;  // the shape's offset in the object's local space

    ~Collider() override;

    // The world box around the shape as placed now; zero-sized at its centre while the
    // collider is out of the world.
    [[nodiscard]] Bounds bounds() const;
    // The shape's world size for the given lossy scale of its object.
    [[nodiscard]] virtual ColliderShape WorldShape(Vector3 lossyScale) const = 0;
    // The shape's centre in world space for an object at that world position, rotation and
    // lossy scale.
    [[nodiscard]] Vector3 CenterFor(Vector3 position, Quaternion rotation, Vector3 scale) const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    Collider() = default;
};

}  // namespace kage
