#pragma once
// Restarts every tween animation among its object's children (and on the object itself) each
// time the object is shown, so a popup's entrance plays on every opening.
#include "engine/core/Behaviour.h"
#include "packages/tween/TweenAnimation.h"

namespace kage {

class RestartTweenAnimations : public Behaviour {
  public:
    void OnEnable() override;
    // Restarts every TweenAnimation in this object's tree, active ones and hidden ones alike.
    void RestartAll();
};

}  // namespace kage
