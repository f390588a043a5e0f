#pragma once
// Health and death of a wave enemy, on its root object. Each hit of a HitBody takes the
// damage of its zone; the crawl zone also makes a normal enemy crawl. At death the enemy
// either plays its death animation or is replaced by a ragdoll copy posed like it, gives the
// mission clock `increaseInTime` seconds and is reported to the wave manager.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/profile/DeathType.h"
#include "game/profile/DefendBaseEnemyType.h"

namespace kage {

class Animator;
class GameObject;
class Slider;
class Transform;
class WaypointMover;

class DamageManager : public Behaviour {
  public:
    // The crawl zone of a normal enemy.
    static constexpr int kCrawlSuffix = 2;
    // The child of a bone that carries effects; it moves over to the ragdoll.
    static constexpr const char* kEffectsChild = "FX";

    int currentHealth = 100;
    int maxHealth = 100;
    Ref<GameObject> healthCanvas;  // the floating bar, hidden at death
    Ref<Slider> subHealthSlider;   // set full at start, never moved
    Ref<Slider> healthSlider;      // follows currentHealth
    float initialHitPoints = 0;    // no rule reads it
    Ref<WaypointMover> mavMove;
    DeathType deathType = DeathType::Animation;
    DefendBaseEnemyType enemyType = DefendBaseEnemyType::SimpleEnemy;
    int increaseInTime = 3;  // seconds added to the clock at death
    Ref<Animator> _animator;
    std::string deadbody;        // the ragdoll template of a Ragdoll death
    int deadBodyLifeTime = 2;    // seconds from death until the body is gone
    bool deadAnimation = false;  // set at the first death

    void Start() override;

    // One hit of zone `suffix`.
    void ApplyDamage(int suffix);
    void Dead();
    // Poses `dst` like `src`, then each child of `dst` like the child of `src` of the same
    // name, and so on down; a matched bone's "FX" child moves over to `dst`.
    static void CopyTransformsRecurse(Transform& src, GameObject& dst);

    // The hit points a hit of zone `suffix` takes from this enemy.
    [[nodiscard]] int DamageOf(int suffix) const;

  private:
    void DieAsRagdoll();
};

}  // namespace kage
