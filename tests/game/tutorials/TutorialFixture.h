#pragma once
// The player controls with the whole hero (PlayerControlsTest) and a tutorial menu with three
// step panels and the five hint panels, hidden, under the controls' `tutorialMenu`.
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/ArrowIndicator.h"
#include "game/tutorials/TutorialMenuManager.h"
#include "game/tutorials/TutorialTrigger.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/FighterBody.h"
#include "tests/game/combat/PlayerControlsFixture.h"

namespace kage::testing {

class TutorialTest : public PlayerControlsTest {
  protected:
    static constexpr int kSteps = 3;

    TutorialMenuManager* menu = nullptr;
    GameObject* arrow = nullptr;

    // The scene of a first-campaign mission; the tutorial menu shows as the controls decide.
    void BuildMission(int mission, int mode = 1) {
        GameObject& menuObject = GameObject::Create("tutorialMenu");
        menuObject.SetActive(false);
        menu = &menuObject.AddComponent<TutorialMenuManager>();
        for (int i = 0; i < kSteps; ++i) menu->tutorialObjects.emplace_back(Hidden("step" + std::to_string(i)));
        menu->crouchTutorial = Hidden("crouchTutorial");
        menu->lockOnTutorial = Hidden("lockOnTutorial");
        menu->equipWeaponTutorial = Hidden("equipWeaponTutorial");
        menu->lockOnEnemyTutorial = Hidden("lockOnEnemyTutorial");
        menu->bowAimTutorial = Hidden("bowAimTutorial");
        GameObject& indicator = GameObject::Create("ArrowIndicator");
        arrow = &indicator.CreateChild("arrow");
        arrow->SetActive(false);
        indicator.AddComponent<ArrowIndicator>().arrow = *arrow;
        Build(mode, mission);
        ui->tutorialMenu = menuObject;
        menu->uiMan = *ui;
        ui->gameObject().SetActive(false);  // wakes again, now with its tutorial menu
        ui->gameObject().SetActive(true);
        Frames(1);
    }
    // Play is pressed.
    static void StartGame() {
        HudMenuManager::onGameStart.Invoke();
        Frames(1);
    }
    [[nodiscard]] CharacterInput& Input() const { return *hero->GetComponent<CharacterInput>(); }
    [[nodiscard]] GameObject& Step(int i) const { return *menu->tutorialObjects[i]; }

    // A lesson volume of `type` away from the hero.
    static TutorialTrigger& Volume(TutorialTriggerType type, Vector3 at = {10, 0, 10}) {
        GameObject& o = GameObject::Create("volume");
        o.transform().localPosition = at;
        auto& box = o.AddComponent<BoxCollider>();
        box.size = {3, 3, 3};
        box.center = {0, 1.5f, 0};
        box.isTrigger = true;
        auto& trigger = o.AddComponent<TutorialTrigger>();
        trigger.triggerType = type;
        return trigger;
    }
    void HeroTo(Vector3 at) const {
        hero->transform().SetPosition(at);
        Frames(3);
    }
    // A fighter of the "Enemy" layer and tag, standing at `at`.
    static GameObject& Enemy(const std::string& name, Vector3 at) {
        GameObject& o = GameObject::Create(name);
        o.tag = "Enemy";
        o.layer = LayerMask::NameToLayer("Enemy");
        o.transform().localPosition = at;
        AddFighterBody(o);
        o.AddComponent<HealthController>();
        return o;
    }
    // A switched-off object.
    static Ref<GameObject> Hidden(const std::string& name) {
        GameObject& o = GameObject::Create(name);
        o.SetActive(false);
        return o;
    }
};

}  // namespace kage::testing
