#pragma once
// How a fighter holds itself, as the eyes of others see it. The hero's motor sets `crouching`;
// a crouching fighter is seen only at half the distance. A grab (a zombie's) holds the
// fighter until `heldUntil` (game time): its motor does not walk while `held()`.
#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace kage {

class Posture final : public Component {
  public:
    bool crouching = false;
    double heldUntil = 0;

    [[nodiscard]] bool held() const { return Time::time < heldUntil; }
};

}  // namespace kage
