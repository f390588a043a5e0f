/*
 * Runs the lesson's cut scene by switching scene objects on and off, in two halves joined by a
 * timer. The game start event supplies the hero and camera and lights the markers. Entering the
 * spot hides all of these, shows the cut scene and the enemy, and starts the timer; when it fires,
 * the hero is moved and everything is handed back. Unset scene objects are skipped.
 */
#include "game/tutorials/LockOnTutorial.h"

#include "game/combat/PlayerUIManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/PlayerSpawnerMenuManager.h"
#include "packages/character/CharacterInput.h"

namespace kage {
namespace {

void SetShown(const Ref<GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

void ShowTouchControls(bool value) {
    if (PlayerUIManager::instance) PlayerUIManager::instance->ShowTouchControls(value);
}

}  // namespace

void LockOnTutorial::OnEnable() {
    gameStartToken_ = HudMenuManager::onGameStart.Add([this] { GetReferences(); });
}

void LockOnTutorial::OnDisable() {
    HudMenuManager::onGameStart.Remove(gameStartToken_);
    gameStartToken_ = 0;
}

void LockOnTutorial::OnDestroy() {
    if (instace == this) instace = nullptr;
}

void LockOnTutorial::GetReferences() {
    if (auto& spawner = PlayerSpawnerMenuManager::instance) {
        player = spawner->currentPlayer;
        playerCamera = spawner->currentMainCamera;
    }
    SetShown(particle, true);
    SetShown(arrow, true);
}

void LockOnTutorial::OnEnterTutorialTrigger() {
    SetShown(player, false);
    SetShown(playerCamera, false);
    SetShown(cutScene, true);
    SetShown(particle, false);
    SetShown(arrow, false);
    SetShown(enemy, true);
    ShowTouchControls(false);
    EnemyReached();
}

void LockOnTutorial::EnemyReached() {
    Invoke([this] { DelayInEnemyReached(); }, kCutSceneSeconds);
}

void LockOnTutorial::DelayInEnemyReached() {
    // Moved while still hidden, so the hero reappears already in place.
    if (player && playerNewPos) {
        player->transform().SetPosition(playerNewPos->position());
        player->transform().SetRotation(playerNewPos->rotation());
    }
    SetShown(cutScene, false);
    SetShown(player, true);
    SetShown(playerCamera, true);
    SetShown(extraColliders, true);
    if (HudMenuManager::instance) HudMenuManager::instance->ShowFadeImage();
    ShowTouchControls(true);
    // Undoes the LockAllInput that the trigger volume placed on the hero before starting the cut
    // scene.
    if (auto* input = player ? player->GetComponent<CharacterInput>() : nullptr) input->ReleaseInput();
}

}  // namespace kage
