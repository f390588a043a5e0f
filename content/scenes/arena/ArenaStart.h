#pragma once
// The Arena has no briefing and no mission: once the scene is up, every player control is on
// screen, whatever mission the profile last chose.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/combat/PlayerUIManager.h"

namespace kage::content {

class ArenaStart final : public Behaviour {
  public:
    Ref<PlayerUIManager> controls;

    void Start() override {
        if (controls) controls->ShowTouchControls(true);
    }
};

}  // namespace kage::content
