#pragma once
// Marks a mission's main enemy. Its death is reported like any other enemy's; the scene may
// call MainEnemyKilled, which adds nothing to that report.
#include "engine/core/Behaviour.h"

namespace kage {

class MainEnemy : public Behaviour {
  public:
    void MainEnemyKilled() {}
};

}  // namespace kage
