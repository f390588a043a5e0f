/*
 * Counts the living enemy fighters under this object at the start, takes one off per death event
 * and asks for the victory at zero. The token kept with each health controller lets OnDestroy take
 * the listener back.
 */
#include "game/combat/EliminationVictory.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/missions/MissionOutcome.h"
#include "packages/character/AIController.h"
#include "packages/character/HealthController.h"

namespace kage {

void EliminationVictory::Start() {
    for (AIController* ai : gameObject().GetComponentsInChildren<AIController>()) {
        auto* health = ai->GetComponent<HealthController>();
        if (ai->team != AITeam::Enemy || health == nullptr || health->isDead()) continue;
        // The callback holds a Ref instead of a raw this, so a death reported after this object
        // has gone does nothing.
        const ListenerToken token =
            health->onDead.Add([self = Ref<EliminationVictory>(*this)](GameObject&) {
                if (self) self->Fell();
            });
        watched_.emplace_back(Ref<HealthController>(*health), token);
        ++left_;
    }
    if (left_ == 0)
        Debug::LogError("EliminationVictory: " + gameObject().name + " has no enemy to defeat");
}

void EliminationVictory::OnDestroy() {
    for (auto& [health, token] : watched_) {
        if (health) health->onDead.Remove(token);
    }
}

void EliminationVictory::Fell() {
    if (--left_ == 0) MissionOutcome::Victory(kVictoryDelay);
}

}  // namespace kage
