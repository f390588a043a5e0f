#include "game/tutorials/BowTutorial.h"

#include "game/missions/HudMenuManager.h"
#include "game/tutorials/TutorialMenuManager.h"
#include "packages/character/CharacterInput.h"

namespace kage {

void BowTutorial::OnEnable() {
    gameStartToken_ = HudMenuManager::onGameStart.Add([this] { GameStarted(); });
}

void BowTutorial::OnDisable() {
    HudMenuManager::onGameStart.Remove(gameStartToken_);
    gameStartToken_ = 0;
}

void BowTutorial::GameStarted() {
    Invoke([this] { StartTutorial(); }, kStartDelay);
}

void BowTutorial::StartTutorial() {
    // Without an active tutorial menu no panel could release the hero: leave it free.
    auto& menu = TutorialMenuManager::instance;
    if (!menu || !menu->gameObject().activeInHierarchy()) return;
    if (CharacterInput* input = TutorialMenuManager::HeroInput()) input->LockBasicInput(true);
    menu->ShowBowAimTutorial();
}

}  // namespace kage
