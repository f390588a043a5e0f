#pragma once
// The hero's (or any fighter's) melee: the light and heavy attack presses start the swing of
// the weapon in hand; at the swing's "Hit" animation event a sweep finds every fighter whose
// centre lies within the weapon's reach and arc, and the blow lands on the HitBox of that
// fighter nearest to where the weapon strikes (chest height for a light swing, head height
// for a heavy one) and that no wall shields. Each fighter is hit once per swing. Blocking is
// possible with the sword in hand or with a shield.
//
// A swing under way is committed: a light blow taken meanwhile hurts but does not make the
// fighter flinch out of it; a heavy blow ends it without a strike.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "packages/character/Damage.h"
#include "packages/character/MeleeWeaponSpec.h"

namespace kage {

class Animator;
class CharacterInput;
class CharacterMotor;
class HealthController;
class ItemManager;

struct MeleeHit {
    Ref<GameObject> target;  // the fighter struck
    Damage damage;
    int taken = 0;  // hit points it lost
};

class MeleeCombat final : public Behaviour {
  public:
    int targetMask = 0;    // layers of the HitBoxes to strike; "Enemy" unless given
    int obstacleMask = 0;  // what a blow cannot pass through; "Default" and "Ground" unless given
    float lightStrikeHeight = 1.2f;
    float heavyStrikeHeight = 1.6f;

    Event<const MeleeHit&> onHit;
    Event<bool> onAttack;  // a swing began (true: heavy)

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // Starts a swing unless one is under way or the fighter is dead; true if it started.
    bool Attack(bool heavy);
    // The sweep of the current swing (the "Hit" event calls it).
    void StrikeNow();
    void SetBlocking(bool value);
    [[nodiscard]] bool CanBlock() const;
    [[nodiscard]] bool attacking() const { return swingLeft_ > 0; }
    [[nodiscard]] int weaponKind() const;
    [[nodiscard]] const MeleeWeaponSpec& spec() const { return MeleeSpec(weaponKind()); }
    // Hit points the swing deals before its zone's scale.
    [[nodiscard]] int SwingDamage(bool heavy) const;

  private:
    [[nodiscard]] bool InReachAndArc(const HealthController& target) const;
    // A wall between the fighter's chest and that point of a target.
    [[nodiscard]] bool Walled(Vector3 point) const;
    void OnDamaged(const Damage& damage);
    void EndSwing();

    Ref<Animator> animator_;
    Ref<CharacterInput> input_;
    Ref<CharacterMotor> motor_;
    Ref<ItemManager> items_;
    Ref<HealthController> health_;
    uint64_t eventToken_ = 0;
    uint64_t damageToken_ = 0;
    float swingLeft_ = 0;
    bool heavy_ = false;
    bool struck_ = false;
};

}  // namespace kage
