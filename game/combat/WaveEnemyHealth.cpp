/*
 * Ties the two healths on one enemy together in both directions. The fighter's death event runs
 * the wave enemy's death, and a check each frame kills the fighter once the wave side's death flag
 * is up.
 */
#include "game/combat/WaveEnemyHealth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/DamageManager.h"
#include "packages/character/HealthController.h"

namespace kage {

void WaveEnemyHealth::Awake() {
    if (HealthController* fighter = Fighter()) {
        deathToken_ = fighter->onDead.Add([self = Ref<WaveEnemyHealth>(*this)](GameObject&) {
            if (self) self->FighterDied();
        });
    }
}

void WaveEnemyHealth::OnDestroy() {
    if (HealthController* fighter = Fighter()) fighter->onDead.Remove(deathToken_);
}

void WaveEnemyHealth::Update() {
    const DamageManager* wave = Wave();
    HealthController* fighter = Fighter();
    // The flag stays readable on later frames, so the isDead test keeps Kill from being repeated.
    if (wave && fighter && wave->deadAnimation && !fighter->isDead()) fighter->Kill();
}

void WaveEnemyHealth::FighterDied() const {
    DamageManager* wave = Wave();
    // If the wave side died first, the Kill in Update can lead back here through onDead; the flag
    // then prevents a second Dead.
    if (!wave || wave->deadAnimation) return;
    // No later hit body may take it below 1 again and play the death cue a second time.
    wave->currentHealth = std::min(wave->currentHealth, 0);
    wave->Dead();
}

DamageManager* WaveEnemyHealth::Wave() const {
    return GetComponent<DamageManager>();
}
HealthController* WaveEnemyHealth::Fighter() const {
    return GetComponent<HealthController>();
}

}  // namespace kage
