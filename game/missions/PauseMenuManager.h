#pragma once
// The pause panel. While it is shown game time stands still and every sound is muted. Resume
// lets time run, hides the panel and gives the sound back if the player has it on; Retry and
// Menu leave the mission through the HUD controller's loading screen.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace kage {

class HudMenuManager;

class PauseMenuManager final : public Behaviour {
  public:
    Ref<HudMenuManager> hudMenu;

    void OnEnable() override;

    void OnClick_ResumeGame();
    // The same gameplay scene again; the menu scene's level selection (mode 1) or mode
    // selection (other modes) is where the player lands after it.
    void OnClick_Retry();
    // The menu scene's main menu.
    void OnClick_Menu();
};

}  // namespace kage
