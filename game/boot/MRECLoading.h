#pragma once
// The menu's timed loading panel: each time its object is activated it runs the loading
// display from zero without loading a scene, and hides the panel when it is over.
#include "engine/core/Behaviour.h"
#include "game/boot/LoadingScreen.h"

namespace kage {

class MRECLoading : public Behaviour {
  public:
    LoadingScreen loading{LoadingScreen::kMenuMessages};

    void OnEnable() override;
};

}  // namespace kage
