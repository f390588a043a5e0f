#include "game/combat/HitBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/combat/DamageManager.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {
namespace {

constexpr int kDefendBaseMode = 4;
constexpr int kZombieMode = 5;

}  // namespace

void HitBody::Start() {
    if (damageManage) return;
    if (auto* manager = gameObject().GetComponentInParent<DamageManager>()) damageManage = *manager;
}

void HitBody::OnHit() {
    if (damageManage) damageManage->ApplyDamage(suffix);
}

void HitBody::OnProjectileHit(Collider& collider) {
    const int mode = PlayerPrefsManager::GetMode();
    if (mode != kDefendBaseMode && mode != kZombieMode) return;
    if (auto* body = collider.GetComponent<HitBody>()) body->OnHit();
}

}  // namespace kage
