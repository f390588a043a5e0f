/*
 * Writes the new line before activating the panel, so it comes up with the right words; hiding is
 * a delayed deactivation.
 */
#include "game/missions/GameplayInstruction.h"

#include "engine/core/GameObject.h"

namespace kage {

void GameplayInstruction::ShowInstruction(std::string value) {
    if (Text* text = instructionText.get()) text->text = std::move(value);
    gameObject().SetActive(true);
}

void GameplayInstruction::HideDialouge() {
    Invoke([this] { gameObject().SetActive(false); }, kHideDelay);
}

}  // namespace kage
