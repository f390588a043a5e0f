#pragma once
// An arrow an AI archer looses: a point that flies under gravity, a ray per physics step from
// where it was to where it is. The first collider of `hitMask` the ray meets stops it; a HitBox
// there passes the damage (with its zone) to its fighter, another collider of a fighter a body hit. It sticks where it struck and is
// removed after kStuckSeconds; one that strikes nothing is removed after kFlightSeconds.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "packages/character/Damage.h"

namespace kage {

class EnemyArrow final : public Behaviour {
  public:
    static constexpr float kGravity = 9.81f;
    static constexpr float kFlightSeconds = 5;
    static constexpr float kStuckSeconds = 3;

    Vector3 velocity;
    int damage = 10;
    int hitMask = kAllLayers;
    Ref<GameObject> shooter;

    // Makes an arrow at `from` flying with `velocity`.
    static EnemyArrow& Loose(Vector3 from, Vector3 velocity, int damage, int hitMask,
                             GameObject& shooter);
    // The launch velocity of `speed` that reaches `to` from `from` on the flatter arc, or the
    // 45-degree one when `to` lies out of reach.
    [[nodiscard]] static Vector3 Aim(Vector3 from, Vector3 to, float speed);

    [[nodiscard]] bool stuck() const { return stuck_; }

    void FixedUpdate() override;

  private:
    void Strike(const RaycastHit& hit);

    bool stuck_ = false;
    float flown_ = 0;
};

}  // namespace kage
