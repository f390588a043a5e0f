#pragma once
// The HUD pieces the defend-the-base waves and the zombie night reach: the controller, its
// instruction popup (hidden), an inactive level of `levelTime` seconds as the current level,
// the clock (switched off until play, as in the gameplay scene) and a hidden results panel.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/missions/GameplayInstruction.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/LevelManager.h"
#include "game/missions/TimeMenuManager.h"

namespace kage::testing {

struct WaveHud {
    HudMenuManager* hud = nullptr;
    GameObject* level = nullptr;
    GameObject* results = nullptr;
};

inline WaveHud BuildWaveHud(const std::string& levelName, float levelTime) {
    WaveHud parts;
    parts.hud = &GameObject::Create("HudMenuManager").AddComponent<HudMenuManager>();
    HudMenuManager& hud = *parts.hud;
    GameObject& popup = GameObject::Create("instructionPopup");
    popup.SetActive(false);
    hud.instructionPopup = popup.AddComponent<GameplayInstruction>();
    hud.instructionPopup->instructionText =
        popup.CreateChild("instructionText").AddComponent<Text>();
    parts.level = &GameObject::Create(levelName);
    parts.level->SetActive(false);
    auto& manager = parts.level->AddComponent<LevelManager>();
    manager.time = levelTime;
    hud.currentlyActiveLevel = manager;
    GameObject& clock = GameObject::Create("timeMenu");
    clock.SetActive(false);
    hud.timeMenu = clock.AddComponent<TimeMenuManager>();
    hud.timeMenu->hudMenu = hud;
    hud.timeMenu->timerLabel = clock.CreateChild("timerLabel").AddComponent<Text>();
    parts.results = &GameObject::Create("gameOverMenu");
    parts.results->SetActive(false);
    hud.gameOverMenu = *parts.results;
    return parts;
}

}  // namespace kage::testing
