#pragma once
// The bow lesson: two seconds after the game start the hero's movement is frozen and the
// tutorial menu shows the bow-aim panel, whose button frees the hero again. The lesson comes
// where the bow is first handed over, so it brings up the tutorial menu if it is off; in a
// scene without one it leaves the hero free.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace kage {

class BowTutorial final : public Behaviour {
  public:
    static constexpr float kStartDelay = 2;

    void OnEnable() override;
    void OnDisable() override;

    // Listener of the game start.
    void GameStarted();
    void StartTutorial();

  private:
    ListenerToken gameStartToken_ = 0;
};

}  // namespace kage
