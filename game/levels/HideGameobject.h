#pragma once
// Animation-event hooks: HideThis switches its object off, HideAnimator stops the animator on
// its object.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace kage {

class HideGameobject : public Behaviour {
  public:
    void HideThis() { gameObject().SetActive(false); }
    void HideAnimator() {
        if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
    }
};

}  // namespace kage
