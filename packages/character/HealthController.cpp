/*
 * A blow is scaled by zone, cut if blocked, rounded, subtracted and announced before death is
 * checked. Every death passes through Kill, whose flag shuts out further damage and healing.
 */
#include "packages/character/HealthController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace kage {
namespace {

// A block covers blows from within this angle of straight ahead (degrees each side).
constexpr float kBlockArc = 70.0f;

}  // namespace

int HealthController::TakeDamage(const Damage& damage) {
    if (dead_ || damage.value <= 0) return 0;
    float amount = static_cast<float>(damage.value) * DamageScale(damage.zone);
    if (Blocks(damage)) amount *= blockedShare;
    // A blocked leg hit of 1 is 0.15 and rounds to 0, yet still costs 1.
    const int taken = std::max(1, static_cast<int>(std::lround(amount)));
    currentHealth -= taken;
    onReceiveDamage.Invoke(damage);
    if (currentHealth <= 0) Kill();
    return taken;
}

void HealthController::ResetHealth() {
    if (!dead_) currentHealth = maxHealth;
}

void HealthController::Kill() {
    if (dead_) return;
    // Set before the event, so a handler that hurts or kills this fighter again returns early.
    dead_ = true;
    currentHealth = std::min(currentHealth, 0);
    onDead.Invoke(gameObject());
}

bool HealthController::Blocks(const Damage& damage) const {
    if (!blocking || !damage.sender) return false;
    Vector3 toSender = damage.sender->transform().position() - transform().position();
    toSender.y = 0;
    if (toSender.magnitude() < 0.001f) return true;
    const float cosine = Vector3::Dot(toSender.normalized(), transform().forward());
    // Cosine falls as the angle grows, so at least 0.342 means within 70 degrees.
    return cosine >= std::cos(kBlockArc * Mathf::Deg2Rad);
}

}  // namespace kage
