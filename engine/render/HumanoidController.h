#pragma once
// The humanoid's state machine over HumanoidClips, shared by every character. Its parameters
// (engine/README.md "Humanoid animation" has the table):
//   floats   "Speed" (m/s: idle, walk at 1.6, run at 4.5)
//   integers "WeaponKind" (0 unarmed, 1 axe, 2 club, 3 mace, 4 sword, 5 hammer, 6 bow)
//   bools    "Crouch", "Swim", "Climb", "Crawl", "Ride", "IsBowEquiped", "BowDraw"
//   triggers "Attack", "Attack2", "Jump", "Hit", "Death", "Change"
#include <memory>

#include "engine/render/AnimatorController.h"

namespace kage {

class HumanoidController {
  public:
    static constexpr float kWalkSpeed = 1.6f;
    static constexpr float kRunSpeed = 4.5f;

    [[nodiscard]] static std::shared_ptr<const AnimatorController> Shared();
};

}  // namespace kage
