#pragma once
// A kill count on the HUD (the HUD controller's `enemyTotalKillCount`).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace kage {

class KillCounter : public Behaviour {
  public:
    Ref<Text> countText;

    // Shows `value` in decimal digits.
    void SetCounter(int value);
};

}  // namespace kage
