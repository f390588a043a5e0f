/*
 * Gives the HUD tests a single call, Build, that assembles their scene and runs it for two frames.
 * Until then ui and hero are null, so Build comes before any other use of the fixture. A test that
 * builds more than once has to reset the runtime in between, as each call creates every object
 * anew.
 */
#pragma once
// The gameplay HUD's controls on a canvas, the HUD controller with its spawner, and the whole
// hero as the spawner's current player.
#include "content/templates/HeroTemplate.h"
#include "content/ui/PlayerControlsBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/combat/PlayerUIManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/PlayerSpawnerMenuManager.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/character/HealthController.h"
#include "packages/character/ItemManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {

class PlayerControlsTest : public EngineTest {
  protected:
    PlayerUIManager* ui = nullptr;
    GameObject* hero = nullptr;

    // The panel for a mission of `mode`; the hero stands on a slab.
    void Build(int mode, int mission) {
        // Stored before anything is built, so the components start with their mode and mission in
        // place.
        PlayerPrefsManager::SetMode(mode);
        PlayerPrefsManager::SetCurrentLevelOfStoryOne(mission);
        GameObject& ground = GameObject::Create("ground");
        ground.layer = LayerMask::NameToLayer("Ground");
        // A slab 1 unit thick centred at -0.5 has its top at y = 0, level with the hero's feet.
        ground.transform().localPosition = {0, -0.5f, 0};
        ground.AddComponent<BoxCollider>().size = {60, 1, 60};
        hero = &GameObject::Create("Hero");
        content::BuildHero(*hero);
        GameObject& hudObject = GameObject::Create("HudMenuManager");
        auto& hud = hudObject.AddComponent<HudMenuManager>();
        hud.playerSpawnerMenuManager = hudObject.AddComponent<PlayerSpawnerMenuManager>();
        // The hero is handed over directly, with no spawning involved.
        hud.playerSpawnerMenuManager->currentPlayer = *hero;
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>(Rect{0, 0, 1280, 720});
        canvas.AddComponent<Canvas>();
        // The panel is built from the HUD first and then linked to the hero, both ahead of the
        // frames in which the components start.
        ui = &content::BuildPlayerControls(canvas, hud);
        content::LinkPlayerControls(*ui, *hero);
        Frames(2);
    }
    [[nodiscard]] ItemManager& Items() const { return *hero->GetComponent<ItemManager>(); }
};

}  // namespace kage::testing
