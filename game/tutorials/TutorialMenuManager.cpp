/*
 * Drives two kinds of lesson panel for the hero that the spawner currently holds. The step
 * sequence is a loop between a button and a coroutine: each press hides the current panel,
 * advances the index and starts a wait that shows the next one. Hint panels are raised by callers
 * that lock the input themselves, and the button handlers here release it, mostly through Dismiss.
 * Missing panels, hero or components are skipped.
 */
#include "game/tutorials/TutorialMenuManager.h"

#include "engine/core/Debug.h"
#include "game/combat/ArrowIndicator.h"
#include "game/combat/PlayerUIManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/PlayerSpawnerMenuManager.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/CharacterMotor.h"
#include "packages/character/LockOn.h"

namespace kage {
namespace {

void SetShown(const Ref<GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

// Asked of the spawner on each call and not kept, so a replaced hero is picked up by the next
// lookup.
GameObject* Hero() {
    auto& spawner = PlayerSpawnerMenuManager::instance;
    return spawner ? spawner->currentPlayer.get() : nullptr;
}

template <class T>
T* OnHero() {
    GameObject* hero = Hero();
    return hero ? hero->GetComponent<T>() : nullptr;
}

}  // namespace

void TutorialMenuManager::Awake() { instance = *this; }

void TutorialMenuManager::OnEnable() {
    gameStartToken_ = HudMenuManager::onGameStart.Add([this] { GameStarted(); });
}

void TutorialMenuManager::Start() { tutorialIndex = 0; }

void TutorialMenuManager::OnDisable() {
    HudMenuManager::onGameStart.Remove(gameStartToken_);
    gameStartToken_ = 0;
}

void TutorialMenuManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

CharacterInput* TutorialMenuManager::HeroInput() { return OnHero<CharacterInput>(); }

void TutorialMenuManager::LockAllInput(bool value) {
    if (CharacterInput* input = HeroInput()) {
        if (value) {
            input->LockAllInput(true);
        } else {
            // Has to undo more than LockAllInput: the bow lesson locks with LockBasicInput, and
            // its panel is also closed through here.
            input->ReleaseInput();
        }
    }
}

void TutorialMenuManager::GameStarted() {
    if (PlayerPrefsManager::GetCurrentLevelOfStoryOne() == 0) StartCoroutine(StartTutorial(delayInTutorial));
}

Routine TutorialMenuManager::StartTutorial(float value) {
    co_await WaitForSeconds(value);
    // The index is read after the wait, not when the coroutine starts. The bounds test also covers
    // an empty panel list.
    if (tutorialIndex < static_cast<int>(tutorialObjects.size())) SetShown(tutorialObjects[tutorialIndex], true);
}

void TutorialMenuManager::OnClick_PlayedTutorial() {
    const int steps = static_cast<int>(tutorialObjects.size());
    if (tutorialIndex >= steps) return;  // the sequence is over
    SetShown(tutorialObjects[tutorialIndex], false);
    if (tutorialIndex == 0 && uiMan) uiMan->ShowJoyStickButton();
    if (tutorialIndex == 1 && ArrowIndicator::instance) ArrowIndicator::instance->ShowArrow();
    // With three panels, the presses at index 0 and 1 move on to 1 and 2. The press at 2 finds 3
    // >= 3 and parks the index at 3, which the test at the top then turns away.
    if (tutorialIndex + 1 >= steps) {
        Debug::Log("Tutorial Completed");
        tutorialIndex = steps;  // a second press of the last button does nothing
        return;
    }
    ++tutorialIndex;
    // Later steps wait half as long: with a delay of 1, the first panel comes after 1 second and
    // the next ones 0.5 seconds after a press.
    StartCoroutine(StartTutorial(delayInTutorial * 0.5f));
}

void TutorialMenuManager::ShowCrouchTutorial() { SetShown(crouchTutorial, true); }
void TutorialMenuManager::ShowLockOnTutorial() { SetShown(lockOnTutorial, true); }
void TutorialMenuManager::ShowEquipWeaponTutorial() { SetShown(equipWeaponTutorial, true); }
void TutorialMenuManager::ShowLockOnEnemyTutorial() { SetShown(lockOnEnemyTutorial, true); }
void TutorialMenuManager::ShowBowAimTutorial() { SetShown(bowAimTutorial, true); }

void TutorialMenuManager::Dismiss(const Ref<GameObject>& panel) {
    SetShown(panel, false);
    LockAllInput(false);
}

void TutorialMenuManager::OnClick_PressCrouchButton() {
    Dismiss(crouchTutorial);
    // By now the panel is hidden and the input released, so a hero without a motor still gets out
    // of the lesson.
    if (auto* motor = OnHero<CharacterMotor>()) motor->SetCrouch(true);
}

void TutorialMenuManager::OnClick_PressLockOnButton() {
    Dismiss(lockOnTutorial);
    if (auto* lockOn = OnHero<LockOn>()) lockOn->Lock();
}

void TutorialMenuManager::OnClick_PressEquipClub() {
    // Not Dismiss, which would release the input: the lock has to last until
    // OnClick_PressEnemyLock.
    SetShown(equipWeaponTutorial, false);
    Invoke([this] { DelayInShowLockEnemyTut(); }, kLockEnemyDelay);
}

void TutorialMenuManager::DelayInShowLockEnemyTut() { ShowLockOnEnemyTutorial(); }

void TutorialMenuManager::OnClick_PressEnemyLock() { Dismiss(lockOnEnemyTutorial); }

void TutorialMenuManager::OnClick_PressBowZoom() { Dismiss(bowAimTutorial); }

}  // namespace kage
