#pragma once
// The arrow that points the way in the tutorial.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace kage {

class GameObject;

class ArrowIndicator : public Behaviour {
  public:
    static inline Ref<ArrowIndicator> instance;

    Ref<GameObject> arrow;

    void Awake() override { instance = *this; }
    void ShowArrow();
};

}  // namespace kage
