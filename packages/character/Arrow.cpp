/*
 * Advances the arrow by hand: each physics step updates the velocity, casts a ray along the step,
 * then either moves the arrow or passes the first hit that Ignores does not reject to Strike.
 * Strike sets stuck_, which makes later steps return at once, so an arrow deals damage at most
 * once.
 */
#include "packages/character/Arrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "packages/character/HealthController.h"
#include "packages/character/HitBox.h"

namespace kage {

void Arrow::Awake() {
    // Zero counts as "not given", so a mask that hits nothing cannot be set this way.
    if (hitMask == 0) {
        hitMask = kAllLayers & ~LayerMask::GetMask({"Water", "Trigger", "Ignore Raycast", "UI"});
    }
}

void Arrow::FixedUpdate() {
    if (stuck_) return;
    const float dt = Time::fixedDeltaTime;
    flown_ += dt;
    if (flown_ > flightLifetime) {
        Destroy(gameObject());
        return;
    }
    const Vector3 from = transform().position();
    // The fall is added before the step is measured, so even the first step drops a little: at
    // 9.81 and a 0.02 s step, about 0.004 units.
    velocity.y -= gravity * dt;
    const Vector3 step = velocity * dt;
    for (const RaycastHit& hit : Physics::RaycastAll(from, step, step.magnitude(), hitMask,
                                                     QueryTriggerInteraction::Collide)) {
        if (Ignores(*hit.collider)) continue;
        travelled_ += hit.distance;
        Strike(*hit.collider, hit.point);
        return;
    }
    travelled_ += step.magnitude();
    transform().SetPosition(from + step);
    transform().LookAt(from + step * 2.0f);
}

bool Arrow::Ignores(const Collider& collider) const {
    const GameObject& o = collider.gameObject();
    if (shooter && (&o == shooter.get() || o.transform().IsChildOf(shooter->transform()))) {
        return true;
    }
    const bool hitBox = collider.GetComponent<HitBox>() != nullptr;
    if (collider.isTrigger) return !hitBox;
    // A fighter's body capsule lets the arrow on to the zone boxes inside it.
    return !hitBox && o.GetComponent<HealthController>() != nullptr;
}

void Arrow::Strike(Collider& collider, Vector3 point) {
    stuck_ = true;
    // The flight angle is kept and set again after parenting, so the arrow does not take on a turn
    // from its new parent.
    const Quaternion facing = transform().rotation();
    transform().SetParent(&collider.transform());
    transform().SetPosition(point);
    transform().SetRotation(facing);
    if (HitBox* box = collider.GetComponent<HitBox>()) {
        if (HealthController* owner = box->Owner()) {
            Damage d;
            d.value = damage;
            d.kind = DamageKind::Arrow;
            d.zone = box->zone;
            d.sender = shooter;
            d.hitPoint = point;
            owner->TakeDamage(d);
        }
    }
    onStrike.Invoke(collider);
    Destroy(gameObject(), stuckLifetime);
}

}  // namespace kage
