#pragma once
// Swings the horse's four legs, nods its head and sways its tail with the speed it is ridden
// at, measured from how far it moved since the last frame: a walk at low speed, a gallop
// (diagonal pairs together, longer and faster strides) above `gallopFrom`.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace kage {
class Transform;
}

namespace kage::content {

class HorseGait final : public Behaviour {
  public:
    // The hip pivots, front left, front right, hind left, hind right; the neck and the tail.
    std::array<Ref<Transform>, 4> legs;
    Ref<Transform> neck;
    Ref<Transform> tail;
    float gallopFrom = 4.0f;  // m/s

    void Start() override;
    void Update() override;

  private:
    Vector3 last_;
    float phase_ = 0;
    float speed_ = 0;  // smoothed, so one still frame does not stop the legs
};

}  // namespace kage::content
