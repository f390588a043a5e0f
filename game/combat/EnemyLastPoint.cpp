/*
 * Turns a trigger entry into a defeat request, ignoring a collider whose own object has no
 * HitBody.
 */
#include "game/combat/EnemyLastPoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/combat/HitBody.h"
#include "game/missions/MissionOutcome.h"

namespace kage {

void EnemyLastPoint::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().GetComponent<HitBody>()) return;
    MissionOutcome::Defeat(kGameOverDelay);
}

}  // namespace kage
