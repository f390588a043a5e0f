#pragma once
// The level-up popup: the new player level, the hero on the stage through a fresh preview
// camera, and a collect button that pays the reward on every press and closes the popup.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace kage {

class CanvasHandler;

class LevelUpMenuManager : public Behaviour {
  public:
    // ---- scene settings ----
    Ref<CanvasHandler> canvasHandler;
    int reward = 100;  // cash per press of the collect button
    Ref<Text> rewardText;
    Ref<Text> currentLevelText;
    std::vector<Ref<GameObject>> character;  // hero models by character index
    std::string characterCamera;             // template of the orbit preview camera
    Ref<GameObject> characterCameraViewPos;  // the point the camera orbits

    void OnEnable() override;
    // Over the main menu hero and camera stay: the main menu shows the same hero.
    void OnDisable() override;

    // The collect button: pays the reward, redraws the top bar and closes the popup.
    void OnClick_CollectReward();

  private:
    Ref<GameObject> cam;  // the preview camera made last

    void ShowHero();
    void DestroyCamera();
    [[nodiscard]] GameObject* SelectedCharacter() const;
};

}  // namespace kage
