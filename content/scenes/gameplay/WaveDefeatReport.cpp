#include "content/scenes/gameplay/WaveDefeatReport.h"

#include <string>

#include "game/combat/DefendBaseManager.h"
#include "engine/core/GameObject.h"
#include "game/localization/LanguageManager.h"
#include "game/missions/PlayerSpawnerMenuManager.h"
#include "packages/character/HealthController.h"
#include "packages/tween/TweenText.h"

namespace kage::content {
namespace {

bool HeroStands() {
    const PlayerSpawnerMenuManager* spawner = PlayerSpawnerMenuManager::instance.get();
    const GameObject* hero = spawner ? spawner->currentPlayer.get() : nullptr;
    const auto* health = hero ? hero->GetComponent<HealthController>() : nullptr;
    return health && !health->isDead();
}

}  // namespace

void WaveDefeatReport::OnEnable() {
    const DefendBaseManager* waves = DefendBaseManager::instance.get();
    if (!waves) return;
    if (waveLine)
        waveLine->SetEndText(LanguageManager::Localize("Wave") + " " + std::to_string(waves->waveCounter));
    if (killsLine)
        killsLine->SetEndText(LanguageManager::Localize("Enemies Killed") + ": " +
                              std::to_string(waves->enemiesKilledCounter));
    if (reasonLine && HeroStands()) reasonLine->SetEndText(LanguageManager::Localize(kGateFallen));
}

}  // namespace kage::content
