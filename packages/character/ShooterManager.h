#pragma once
// The bow. With the bow in the other hand, holding the draw raises the draw power from 0 to
// 1 over `drawTime`; every change is reported by `onDrawPowerChanged` (the HUD's precision
// display). Letting go shoots an arrow whose speed grows with the power and resets the power
// to 0. Taking the bow in hand and putting it away raise `onBowShown` / `onBowHidden` (the
// HUD's zoom button). While `isAlwaysAiming`, the hero holds the bow aimed.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace kage {

class Animator;
class Arrow;
class CharacterInput;
class Collider;
class ItemManager;

class ShooterManager final : public Behaviour {
  public:
    float drawTime = 1.0f;        // seconds to full power
    float maxArrowSpeed = 45.0f;  // m/s at full power: a body hit out to about 30 m
    float minPower = 0.05f;       // a lighter tug lets the string go without a shot
    float aimElevation = 3.0f;    // degrees above the facing
    float launchHeight = 1.5f;    // metres above the feet
    int arrowDamage = 100;        // at full power; less with a lighter draw
    bool isAlwaysAiming = false;

    Event<float> onDrawPowerChanged;
    Event<> onBowShown, onBowHidden;
    Event<Arrow&> onShoot;
    Event<Collider&> onArrowHit;  // what an arrow of this bow struck

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Draws while `held` is true; a release after a draw shoots.
    void SetDrawing(bool held);
    [[nodiscard]] float drawPower() const { return power_; }
    [[nodiscard]] bool bowInHand() const;
    [[nodiscard]] bool aiming() const { return bowInHand() && (drawing_ || isAlwaysAiming); }

  private:
    void SetPower(float power);
    [[nodiscard]] Vector3 AimDirection() const;
    void Shoot();
    // Locked on, the shot is lobbed at the target's chest so that it comes down there; free,
    // it leaves aimElevation above the facing.
    [[nodiscard]] Vector3 ShotDirection(const Vector3& from, float speed, float gravity) const;
    // The flatter arc through `offset` at `speed`; none when the target is out of reach.
    [[nodiscard]] static std::optional<Vector3> Lob(const Vector3& offset, float speed, float gravity);
    [[nodiscard]] static Vector3 Elevated(const Vector3& facing, float radians);

    static constexpr float kTargetChest = 1.3f;  // metres above a target's feet

    Ref<Animator> animator_;
    Ref<CharacterInput> input_;
    Ref<ItemManager> items_;
    uint64_t equipToken_ = 0, unequipToken_ = 0;
    float power_ = 0;
    bool drawing_ = false;
};

}  // namespace kage
