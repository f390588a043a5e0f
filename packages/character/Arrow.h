#pragma once
// A flying arrow: a point moved under gravity each physics step, its path tested as a ray
// from the last position to the next. It sticks in the first solid collider or HitBox it
// meets (becoming its child), deals its damage to a HitBox's fighter and raises `onStrike`
// with the collider; it passes through triggers that are not HitBoxes and through its
// shooter. Stuck arrows go after `stuckLifetime`, lost ones after `flightLifetime`.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace kage {

class Collider;

class Arrow final : public Behaviour {
  public:
    static constexpr float kGravity = 9.81f;

    Vector3 velocity;
    float gravity = kGravity;
    int damage = 100;
    int hitMask = 0;  // every layer but water and triggers unless given
    Ref<GameObject> shooter;
    float stuckLifetime = 10;
    float flightLifetime = 6;

    Event<Collider&> onStrike;

    void Awake() override;
    void FixedUpdate() override;
    [[nodiscard]] bool stuck() const { return stuck_; }
    [[nodiscard]] float travelled() const { return travelled_; }

  private:
    void Strike(Collider& collider, Vector3 point);
    [[nodiscard]] bool Ignores(const Collider& collider) const;

    bool stuck_ = false;
    float flown_ = 0;
    float travelled_ = 0;
};

}  // namespace kage
