#include "game/combat/WaveFighter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/combat/DamageManager.h"
#include "packages/character/HealthController.h"

namespace kage {

void WaveFighter::Start() {
    auto* health = GetComponent<HealthController>();
    auto* damage = GetComponent<DamageManager>();
    if (!health || !damage) return;
    health_ = *health;
    damage_ = *damage;
    health->maxHealth = damage->maxHealth;
    health->currentHealth = damage->currentHealth;
    token_ = health->onReceiveDamage.Add([this](const Damage& d) {
        // Runs before the fighter's health decides on death, and before the arrow reaches
        // the hit body: the DamageManager is still at its hit points from before the arrow.
        if (d.kind == DamageKind::Arrow && health_ && damage_)
            health_->currentHealth = std::max(1, damage_->currentHealth);
    });
}

void WaveFighter::LateUpdate() {
    if (!health_ || !damage_ || health_->isDead() || damage_->currentHealth < 1) return;
    health_->currentHealth = std::min(health_->currentHealth, damage_->currentHealth);
}

void WaveFighter::OnDestroy() {
    if (health_) health_->onReceiveDamage.Remove(token_);
}

}  // namespace kage
