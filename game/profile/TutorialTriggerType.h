#pragma once
// What a tutorial trigger volume teaches.
#include <cstdint>

namespace kage {

enum class TutorialTriggerType : int32_t {
    Crouch = 0,
    LockOnEnemy = 1,
    LockOnLevel = 2,
    EnemyTrigger = 3,
    LockOnLevel02 = 4
};

}  // namespace kage
