#pragma once
// One mission's level object: how its clock runs, its cut scene, whether it shows the minimap,
// and where the player stands at the start. When it starts it registers with the HUD
// controller, which opens the briefing.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/profile/LevelMode.h"

namespace kage {

class LevelManager final : public Behaviour {
  public:
    // ---- scene settings ----
    LevelMode levelMode = LevelMode::Timed;
    float time = 59;  // the time limit, seconds
    bool haveCutScene = false;
    bool mustWatch = false;    // the cut scene cannot be skipped
    int cutSceneSkipTime = 4;  // seconds before play shows during a skippable cut scene
    std::vector<Ref<GameObject>> cutSceneObjects;  // switched off when the cut scene is over
    bool useMinimap = false;
    Ref<GameObject> playerInsPos;  // the spawn point: its position and rotation place the player

    void Start() override;

    // Ends the cut scene: every one of its objects goes.
    void CutSceneCompleted();
};

}  // namespace kage
