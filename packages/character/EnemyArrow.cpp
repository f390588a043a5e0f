/*
 * Aim solves for a launch velocity and Loose spawns an arrow that carries one. Each physics step
 * then casts along the segment about to be flown before moving, so a fast arrow cannot skip
 * through a thin collider. The first hit goes to Strike, which ends the flight and turns the
 * arrow's fields into one Damage.
 */
#include "packages/character/EnemyArrow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "packages/character/HealthController.h"
#include "packages/character/HitBox.h"

namespace kage {

EnemyArrow& EnemyArrow::Loose(Vector3 from, Vector3 velocity, int damage, int hitMask,
                              GameObject& shooter) {
    GameObject& o = GameObject::Create(shooter.name + "_arrow");
    o.transform().SetPosition(from);
    auto& arrow = o.AddComponent<EnemyArrow>();
    arrow.velocity = velocity;
    arrow.damage = damage;
    arrow.hitMask = hitMask;
    arrow.shooter = shooter;
    return arrow;
}

Vector3 EnemyArrow::Aim(Vector3 from, Vector3 to, float speed) {
    Vector3 flat = to - from;
    const float height = flat.y;
    flat.y = 0;
    const float x = flat.magnitude();
    // With no horizontal distance there is no direction to normalize and the angle would divide by
    // zero, so the shot goes straight up.
    if (x < 0.001f) return Vector3{0, speed, 0};
    const Vector3 along = flat.normalized();
    const float v2 = speed * speed;
    // Negative when no angle reaches. At speed 20, 20 m away on the level, it is about 121506; its
    // root 348.6 gives atan(51.4 / 196.2), about 14.7 degrees. Subtracting the root picks the
    // flatter arc.
    const float root = v2 * v2 - kGravity * (kGravity * x * x + 2 * height * v2);
    const float angle = root < 0 ? 45 * Mathf::Deg2Rad : std::atan((v2 - std::sqrt(root)) / (kGravity * x));
    return along * (speed * std::cos(angle)) + Vector3{0, speed * std::sin(angle), 0};
}

void EnemyArrow::FixedUpdate() {
    if (stuck_) return;
    const float dt = Time::fixedDeltaTime;
    const Vector3 from = transform().position();
    const Vector3 to = from + velocity * dt;
    velocity.y -= kGravity * dt;
    flown_ += dt;
    RaycastHit hit;
    if (Physics::Linecast(from, to, hit, hitMask)) return Strike(hit);
    transform().SetPosition(to);
    if (flown_ >= kFlightSeconds) Destroy(gameObject());
}

void EnemyArrow::Strike(const RaycastHit& hit) {
    // Stops FixedUpdate while the arrow lingers, so one arrow strikes only once.
    stuck_ = true;
    transform().SetPosition(hit.point);
    Destroy(gameObject(), kStuckSeconds);
    // A fighter's own collider that is no hit box counts as a body hit.
    GameObject& struck = hit.collider->gameObject();
    const auto* box = struck.GetComponent<HitBox>();
    HealthController* owner = box ? box->Owner() : struck.GetComponentInParent<HealthController>();
    if (!owner) return;
    Damage d;
    d.value = damage;
    d.kind = DamageKind::Arrow;
    d.zone = box ? box->zone : HitZone::Body;
    d.sender = shooter;
    d.hitPoint = hit.point;
    owner->TakeDamage(d);
}

}  // namespace kage
