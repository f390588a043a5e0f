#pragma once
// Enemy kinds of the defend-the-base waves.
#include <cstdint>

namespace kage {

enum class DefendBaseEnemyType : int32_t { SimpleEnemy = 0, RunningEnemy = 1, GaintEnemy = 2 };

}  // namespace kage
