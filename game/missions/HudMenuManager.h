#pragma once
// The gameplay scene's controller. For now it carries the start of play: the play button sets
// the started flag and tells every subscriber through the static `onGameStart`.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace kage {

class HudMenuManager : public Behaviour {
  public:
    using OnGameStart = Event<>;
    static inline OnGameStart onGameStart;

    // The briefing's play button.
    void OnClick_StartGame();
};

}  // namespace kage
