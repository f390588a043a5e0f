/*
 * Passes a hit on one collider to the DamageManager together with this part's suffix. Start looks
 * for the manager up the hierarchy unless one is already set, and without a manager a hit is
 * dropped.
 */
#include "game/combat/HitBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/combat/DamageManager.h"
#include "game/profile/PlayMode.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {
void HitBody::Start() {
    if (damageManage) return;
    if (auto* manager = gameObject().GetComponentInParent<DamageManager>()) damageManage = *manager;
}

void HitBody::OnHit() {
    if (damageManage) damageManage->ApplyDamage(suffix);
}

void HitBody::OnProjectileHit(Collider& collider) {
    const int mode = PlayerPrefsManager::GetMode();
    if (mode != PlayMode::DefendTheBase && mode != PlayMode::Zombie) return;
    if (auto* body = collider.GetComponent<HitBody>()) body->OnHit();
}

}  // namespace kage
