/*
 * Turns a collider entering a volume into a lesson. OnTriggerEnter sorts the entrant into hero or
 * enemy; the hero's path then chooses by the volume's type between a panel of the tutorial menu
 * and the cut scene of LockOnTutorial. Locking the input happens here, while its release is left
 * to the menu's buttons or to the end of the cut scene.
 */
#include "game/tutorials/TutorialTrigger.h"

#include "engine/physics/Collider.h"
#include "game/missions/HudMenuManager.h"
#include "game/tutorials/LockOnTutorial.h"
#include "game/tutorials/TutorialMenuManager.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/CharacterMotor.h"
#include "packages/character/HealthController.h"
#include "packages/character/HitBox.h"

namespace kage {
namespace {

void ShowPanel(void (TutorialMenuManager::*show)()) {
    if (auto& menu = TutorialMenuManager::instance) (menu.get()->*show)();
}

// A fighter touches volumes with its hit boxes, which sit on its bones below the object that
// carries its "Enemy" tag.
bool IsEnemy(const Collider& other) {
    if (other.CompareTag("Enemy")) return true;
    const auto* box = other.gameObject().GetComponent<HitBox>();
    const HealthController* fighter = box ? box->Owner() : nullptr;
    return fighter && fighter->CompareTag("Enemy");
}

}  // namespace

void TutorialTrigger::OnTriggerEnter(Collider& other) {
    GameObject& entrant = other.gameObject();
    // The tag alone is not enough: the motor must sit on the very object that entered, so a tagged
    // part without one does not set off a hero lesson.
    if (other.CompareTag("Player") && entrant.GetComponent<CharacterMotor>()) {
        HeroEntered(entrant);
    } else if (triggerType == TutorialTriggerType::EnemyTrigger && IsEnemy(other)) {
        EnemyEntered();
    }
}

void TutorialTrigger::HeroEntered(GameObject& hero) {
    switch (triggerType) {
        case TutorialTriggerType::Crouch:
            ShowPanel(&TutorialMenuManager::ShowCrouchTutorial);
            break;
        case TutorialTriggerType::LockOnEnemy:
            ShowPanel(&TutorialMenuManager::ShowLockOnTutorial);
            break;
        case TutorialTriggerType::LockOnLevel02:
            ShowPanel(&TutorialMenuManager::ShowEquipWeaponTutorial);
            break;
        case TutorialTriggerType::LockOnLevel: {
            auto* input = hero.GetComponent<CharacterInput>();
            if (!input) return;  // stays armed for a hero that can be locked
            // Done before the cut scene starts, because that switches the hero object off.
            // LockOnTutorial releases the input once the hero is shown again.
            input->LockAllInput(true);
            if (LockOnTutorial::instace) LockOnTutorial::instace->OnEnterTutorialTrigger();
            if (HudMenuManager::instance) HudMenuManager::instance->ShowFadeImage();
            gameObject().SetActive(false);
            return;
        }
        case TutorialTriggerType::EnemyTrigger:
            return;  // only enemies set it off
    }
    // The three panel types arrive here through their breaks. A hero without an input component
    // still uses the volume up, unlike in the cut scene case.
    if (auto* input = hero.GetComponent<CharacterInput>()) input->LockAllInput(true);
    gameObject().SetActive(false);
}

void TutorialTrigger::EnemyEntered() {
    // The volume is used up even when no lock-on lesson is in the scene.
    if (LockOnTutorial::instace) LockOnTutorial::instace->EnemyReached();
    gameObject().SetActive(false);
}

}  // namespace kage
