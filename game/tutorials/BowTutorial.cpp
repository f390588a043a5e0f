#include "game/tutorials/BowTutorial.h"

#include "game/combat/PlayerUIManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/tutorials/TutorialMenuManager.h"
#include "packages/character/CharacterInput.h"

namespace kage {
namespace {

// The tutorial menu, brought up if the controls left it off: they show it only in the
// missions that teach from the start, and the bow is handed over later.
TutorialMenuManager* ShownTutorialMenu() {
    auto& controls = PlayerUIManager::instance;
    if (controls && controls->tutorialMenu) controls->tutorialMenu->SetActive(true);
    auto& menu = TutorialMenuManager::instance;
    return menu && menu->gameObject().activeInHierarchy() ? menu.get() : nullptr;
}

}  // namespace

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
    // Without a tutorial menu no panel could release the hero: leave it free.
    TutorialMenuManager* menu = ShownTutorialMenu();
    if (!menu) return;
    if (CharacterInput* input = TutorialMenuManager::HeroInput()) input->LockBasicInput(true);
    menu->ShowBowAimTutorial();
}

}  // namespace kage
