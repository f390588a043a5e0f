/*
 * Rewrites the end texts of the defeat panel's lines whenever the component is enabled, from the
 * wave and kill counters as they stand then.
 */
#include "content/scenes/gameplay/WaveDefeatReport.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/combat/DefendBaseManager.h"
#include "game/localization/LanguageManager.h"
#include "game/missions/HudMenuManager.h"
#include "packages/character/HealthController.h"
#include "packages/tween/TweenText.h"

namespace kage::content {
namespace {

// False when there is no HUD or no hero health to read, so the authored reason then stays.
bool HeroStands() {
    const HudMenuManager* hud = HudMenuManager::instance.get();
    const HealthController* health = hud ? hud->heroHealth() : nullptr;
    return health && !health->isDead();
}

}  // namespace

void WaveDefeatReport::OnEnable() {
    const DefendBaseManager* waves = DefendBaseManager::instance.get();
    if (!waves) return;
    // Each line is optional; an unset reference is skipped.
    if (waveLine)
        waveLine->SetEndText(LanguageManager::Localize("Wave") + " " + std::to_string(waves->waveCounter));
    if (killsLine)
        killsLine->SetEndText(LanguageManager::Localize("Enemies Killed") + ": " +
                              std::to_string(waves->enemiesKilledCounter));
    if (reasonLine && HeroStands()) reasonLine->SetEndText(LanguageManager::Localize(kGateFallen));
}

}  // namespace kage::content
