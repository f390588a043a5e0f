/*
 * Registers fighters with EnemyManager and brings up the minimap item once play has started. Two
 * routes lead there: the onGameStart event, or Start itself when the mission clock is already on.
 * Both end in Delay, which sets the item's type before showing it.
 */
#include "game/combat/MiniMapActivator.h"

#include "engine/core/GameObject.h"
#include "game/combat/EnemyManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/TimeMenuManager.h"
#include "game/profile/PlayMode.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/minimap/MiniMapItem.h"

namespace kage {
void MiniMapActivator::Awake() {
    if (auto* item = GetComponent<MiniMapItem>()) miniMap = *item;
}

void MiniMapActivator::OnEnable() {
    gameStart_ = HudMenuManager::onGameStart.Add([this] { ActivateItem(); });
}

void MiniMapActivator::Start() {
    // A fighter that comes into a mission already under way (a wave's intruder) heard no play.
    if (PlayStarted()) ActivateItem();
    // Registering here and not in OnEnable keeps an object that is switched off and on again from
    // being added twice.
    if (PlayerPrefsManager::GetMode() != PlayMode::StoryOne || !EnemyManager::instance) return;
    if (npcType == NPCType::Enemy) EnemyManager::instance->AddEnemy(gameObject());
    if (npcType == NPCType::Companion) EnemyManager::instance->AddCompanion(gameObject());
}

bool MiniMapActivator::PlayStarted() {
    const HudMenuManager* hud = HudMenuManager::instance.get();
    return hud && hud->timeMenu && hud->timeMenu->gameObject().activeInHierarchy();
}

void MiniMapActivator::OnDisable() {
    HudMenuManager::onGameStart.Remove(gameStart_);
    gameStart_ = 0;
}

void MiniMapActivator::ActivateItem() {
    StartCoroutine(Delay());
}

void MiniMapActivator::HideFromMap() {
    if (miniMap) miniMap->Hide();
}

Routine MiniMapActivator::Delay() {
    co_await WaitForSeconds(kShowDelay);
    // Tested after the wait, because the item may have gone in the meantime.
    if (!miniMap) co_return;
    miniMap->type = static_cast<int>(npcType);
    miniMap->Show();
}

}  // namespace kage
