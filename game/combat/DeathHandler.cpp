#include "game/combat/DeathHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/DamageManager.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/MiniMapActivator.h"
#include "game/profile/PlayMode.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/character/HealthController.h"

namespace kage {

void DeathHandler::Awake() {
    if (auto* health = GetComponent<HealthController>()) {
        deathToken_ = health->onDead.Add([self = Ref<DeathHandler>(*this)](GameObject& body) {
            if (self) self->Died(body);
        });
    }
}

void DeathHandler::OnDestroy() {
    if (auto* health = GetComponent<HealthController>()) health->onDead.Remove(deathToken_);
}

void DeathHandler::Died(GameObject& body) {
    // A body is no one to look for on the map, though it lies there a while longer.
    if (auto* marker = GetComponent<MiniMapActivator>()) marker->HideFromMap();
    EnemyManager* registry = EnemyManager::instance.get();
    switch (kind) {
        case Kind::Enemy: {
            PlayerPrefsManager::SetTotalEnemyKilled(1);
            // A wave enemy felled by a blow or a script dies to the waves too, and no later
            // hit body may take it below 1 again and play the death cue a second time.
            if (auto* waveHealth = GetComponent<DamageManager>(); waveHealth && !waveHealth->deadAnimation) {
                waveHealth->currentHealth = std::min(waveHealth->currentHealth, 0);
                waveHealth->Dead();
            }
            if (registry && PlayerPrefsManager::GetMode() == PlayMode::StoryOne)
                registry->EnemyKilled(body);
            Invoke(
                [corpse = Ref<GameObject>(body)] {
                    if (corpse) corpse->SetActive(false);
                },
                kBodySeconds);
            return;
        }
        case Kind::Companion:
            if (registry) registry->CompanionKilled(body);
            return;
        case Kind::Player:
            if (registry) registry->PlayerKilled();
            return;
    }
}

}  // namespace kage
