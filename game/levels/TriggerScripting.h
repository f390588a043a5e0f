#pragma once
// A goal volume with a figure on it: the hero walking in makes the figure wave ("Change" on
// the animator of this object) and wins the mission five seconds later. It stays.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

namespace kage {

class TriggerScripting : public Behaviour {
  public:
    static constexpr float kVictoryDelay = 5;
    Ref<Animator> anim;  // taken from this object when it starts

    void Start() override { anim = GetComponent<Animator>(); }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kage
