#pragma once
// The briefing panel. Each time it is shown it lets game time run, shows the objective of the
// chosen mission or mode and the play button of that briefing: at once and with the player in
// the level when the level has no cut scene, after the skip delay during a skippable cut
// scene, never during a must-watch one (its content shows the button when it ends). Play
// starts the mission; with a cut scene it also ends it and spawns the player.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace kage {

class HudMenuManager;
class TweenText;

class LevelObjectiveMenuManager final : public Behaviour {
  public:
    // ---- scene settings ----
    Ref<HudMenuManager> hudMenu;
    Ref<GameObject> campaignObjectiveMenu;
    Ref<Text> objectiveText;
    Ref<Text> hintText;
    Ref<GameObject> playButton;
    Ref<GameObject> defendBaseObjectiveMenu;
    Ref<TweenText> defendBaseObjectiveText;
    Ref<GameObject> defendBasePlayButton;
    Ref<GameObject> zombieObjectiveMenu;
    Ref<TweenText> objectiveZobieText;  // its end text is authored in the scene
    Ref<GameObject> zombiePlayButton;

    void OnEnable() override;

    // Bound to the three play buttons.
    void OnClick_PlayButton();

  private:
    void ShowCampaign(const std::vector<std::string>& objectives,
                      const std::vector<std::string>& hints, int mission);
    // The level's cut scene decides when buttonToShow appears.
    void OfferPlay(const Ref<GameObject>& buttonToShow);
    void SpawnPlayer() const;
};

}  // namespace kage
