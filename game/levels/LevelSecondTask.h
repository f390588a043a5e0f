#pragma once
// A volume that hands the hero the bow (missions 12, 16, 17), or wins the mission on entry:
// after 3 s in mission 6, after 1 s and again after 3 s in mission 1, after 1 s elsewhere.
// In mission 4 it only switches itself off.
#include "engine/core/Behaviour.h"

namespace kage {

class LevelSecondTask : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override;

  private:
    // Hides every weapon button, equips the bow, shows the sword button; `joystick` on or off.
    static void BowSwitch(bool joystick);
};

}  // namespace kage
