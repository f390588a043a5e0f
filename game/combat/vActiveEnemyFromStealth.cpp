/*
 * Hands a sleeping enemy its detection settings and wakes it when a collider tagged Player enters,
 * then switches this object off.
 */
#include "game/combat/vActiveEnemyFromStealth.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "packages/character/AIController.h"

namespace kage {

void vActiveEnemyFromStealth::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (stealthTrigger) stealthTrigger->SetActive(false);
    if (characterAI) {
        // Set before Wake, so the enemy wakes with these ranges already given.
        characterAI->SetDetection(static_cast<float>(fieldOfView), maxDetectDistance,
                                  minDetectDistance, distanceToLostTarget);
        characterAI->Wake();
    }
    gameObject().SetActive(false);
}

}  // namespace kage
