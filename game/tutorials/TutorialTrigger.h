#pragma once
// A lesson volume of the first missions. The hero walking in raises the hint panel of its
// type with the input locked, or starts the lock-on cut scene; an enemy walking into an
// `EnemyTrigger` volume ends that cut scene again. Each volume fires once: it switches
// itself off.
#include "engine/core/Behaviour.h"
#include "game/profile/TutorialTriggerType.h"

namespace kage {

class TutorialTrigger final : public Behaviour {
  public:
    TutorialTriggerType triggerType = TutorialTriggerType::Crouch;

    void OnTriggerEnter(Collider& other) override;

  private:
    void HeroEntered(GameObject& hero);
    void EnemyEntered();
};

}  // namespace kage
