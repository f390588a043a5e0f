#pragma once
// Between the player-controls panel and the hero: the panel's buttons press the hero's input
// (the second combat button draws the bow while it holds it), and the hero's motor and bow
// switch the panel's control sets, action and zoom buttons and precision display.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage {
class PlayerUIManager;
class TouchButton;
}  // namespace kage

namespace kage::content {

class PlayerControlsLink final : public Behaviour {
  public:
    Ref<PlayerUIManager> controls;
    Ref<GameObject> hero;
    Ref<TouchButton> crouchButton;
    Ref<GameObject> bowPrecision;  // the precision display, shown while the bow is in hand

    // Subscribes to the buttons and the hero; once.
    void Link();
    void Update() override;

  private:
    void FollowSpawnedHero();
    void LinkButtons();
    void LinkHero();
    bool linked_ = false;
    bool zoomedIn_ = false;
    bool riding_ = false;
};

}  // namespace kage::content
