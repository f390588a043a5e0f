/*
 * Turns a held draw into power and its release into an arrow. Update passes the input to
 * SetDrawing, which reacts to changes of state, then lets the power grow and tells the motor where
 * to aim. Shoot reads that power for both speed and damage and takes its direction from the locked
 * target or the facing. Listeners on the ItemManager keep the animator and the draw in step with
 * the bow coming and going.
 */
#include "packages/character/ShooterManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "packages/character/Arrow.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/CharacterMotor.h"
#include "packages/character/HealthController.h"
#include "packages/character/ItemManager.h"
#include "packages/character/LockOn.h"

namespace kage {

void ShooterManager::Awake() {
    animator_ = GetComponent<Animator>();
    input_ = GetComponent<CharacterInput>();
    items_ = GetComponent<ItemManager>();
    // Without an ItemManager bowInHand() stays false and there is nothing to listen to; OnDestroy
    // leaves by the same test.
    if (!items_) return;
    equipToken_ = items_->onEquipItem.Add([this](int, Item& item) {
        if (item.kind != ItemKind::Bow) return;
        if (animator_) animator_->SetBool("IsBowEquiped", true);
        onBowShown.Invoke();
    });
    unequipToken_ = items_->onUnequipItem.Add([this](int, Item& item) {
        if (item.kind != ItemKind::Bow) return;
        // Putting the bow away drops the draw without a shot: with drawing_ already false, the
        // next SetDrawing(false) finds no change and does not reach Shoot.
        drawing_ = false;
        SetPower(0);
        if (animator_) {
            animator_->SetBool("IsBowEquiped", false);
            animator_->SetBool("BowDraw", false);
        }
        onBowHidden.Invoke();
    });
}

void ShooterManager::OnDestroy() {
    if (!items_) return;
    items_->onEquipItem.Remove(equipToken_);
    items_->onUnequipItem.Remove(unequipToken_);
}

bool ShooterManager::bowInHand() const {
    return items_ && items_->hasBow();
}

void ShooterManager::Update() {
    if (input_) SetDrawing(input_->intent().drawHeld);
    if (drawing_) SetPower(power_ + Time::deltaTime / drawTime);
    // When not aiming, AimDirection gives a zero vector, which is passed on as well, so the motor
    // does not keep an old direction.
    if (auto* motor = GetComponent<CharacterMotor>()) motor->SetAimDirection(AimDirection());
}

Vector3 ShooterManager::AimDirection() const {
    if (!aiming()) return {};
    // Aimed along the camera when there is one, else straight on.
    if (input_ && input_->cameraTransform) return input_->cameraTransform->forward();
    return transform().forward();
}

void ShooterManager::SetDrawing(bool held) {
    const auto* health = GetComponent<HealthController>();
    if (!bowInHand() || (health != nullptr && health->isDead())) held = false;
    // Update calls this on each frame with input; past this line it acts once at the start of a
    // draw and once at its end.
    if (held == drawing_) return;
    drawing_ = held;
    if (animator_) animator_->SetBool("BowDraw", held);
    if (held) return;
    // The shot comes before the reset, since Shoot reads power_.
    if (power_ >= minPower) Shoot();
    SetPower(0);
}

void ShooterManager::SetPower(float power) {
    power = std::clamp(power, 0.0f, 1.0f);
    // At full draw the clamped value stops changing, so a bow held at 1 raises no further events.
    if (power == power_) return;
    power_ = power;
    onDrawPowerChanged.Invoke(power_);
}

Vector3 ShooterManager::ShotDirection(const Vector3& from, float speed, float gravity) const {
    const auto* lock = GetComponent<LockOn>();
    if (lock != nullptr && lock->target() != nullptr) {
        const Vector3 to = lock->target()->transform().position() + Vector3::up() * kTargetChest;
        // A target beyond what this draw can reach gives no arc, and the shot then leaves along
        // the facing as if there were no lock.
        if (auto lob = Lob(to - from, speed, gravity)) return *lob;
    }
    return Elevated(transform().forward(), aimElevation * Mathf::Deg2Rad);
}

std::optional<Vector3> ShooterManager::Lob(const Vector3& offset, float speed, float gravity) {
    const Vector3 flat{offset.x, 0, offset.z};
    const float x = flat.magnitude();
    // A target straight above or below gives no horizontal direction to shoot in, and without
    // speed there is no arc.
    if (x < 1e-3f || speed <= 0) return std::nullopt;
    const float v2 = speed * speed;
    // The part under the root of the projectile formula. At speed 20, gravity 10 and a level
    // target 32 m away it is 160000 - 102400 = 57600, with root 240; the angle is then atan((400 -
    // 240) / 320), about 26.6 degrees. At 50 m it is negative.
    const float root = v2 * v2 - gravity * (gravity * x * x + 2 * offset.y * v2);
    if (root < 0) return std::nullopt;  // out of this draw's reach
    // The flatter of the two arcs that pass through the target.
    const float angle = gravity > 0 ? std::atan((v2 - std::sqrt(root)) / (gravity * x))
                                    : std::atan2(offset.y, x);
    return Elevated(flat, angle);
}

Vector3 ShooterManager::Elevated(const Vector3& facing, float radians) {
    // The facing is flattened and normalized first, so its own tilt and length do not matter and
    // the result has length 1.
    return Vector3{facing.x, 0, facing.z}.normalized() * std::cos(radians) +
           Vector3::up() * std::sin(radians);
}

void ShooterManager::Shoot() {
    const Vector3 from = transform().position() + Vector3::up() * launchHeight;
    const float speed = maxArrowSpeed * power_;
    const Vector3 direction = ShotDirection(from, speed, Arrow::kGravity);
    GameObject& o = GameObject::Create("Arrow");
    o.transform().SetPosition(from + direction * 0.5f);
    Arrow& arrow = o.AddComponent<Arrow>();
    arrow.velocity = direction * speed;
    // Half power gives 50 damage and 22.5 m/s with the defaults. The lower limit of 1 keeps a weak
    // draw of a small arrowDamage from rounding to zero.
    arrow.damage = std::max(1, static_cast<int>(std::lround(arrowDamage * power_)));
    arrow.shooter = &gameObject();
    // The arrow may outlast this bow, so its listener holds a Ref and checks it rather than using
    // a bare this.
    Ref<ShooterManager> self = this;
    arrow.onStrike.Add([self](Collider& c) {
        if (self) self->onArrowHit.Invoke(c);
    });
    onShoot.Invoke(arrow);
}

}  // namespace kage
