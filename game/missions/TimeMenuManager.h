#pragma once
// The mission clock. `time` is the elapsed mission time minus the time enemies' deaths added,
// so on a timed level the remaining time is the limit minus `time`.
#include "engine/core/Behaviour.h"

namespace kage {

class TimeMenuManager : public Behaviour {
  public:
    float time = 0;  // seconds

    // Gives the countdown `sec` seconds more.
    void AddTime(float sec) { time -= sec; }
};

}  // namespace kage
