#pragma once
// How a mission's clock runs: counting down (Timed) or up (Unlimited).
#include <cstdint>

namespace kage {

enum class LevelMode : int32_t { Timed = 0, Unlimited = 1 };

}  // namespace kage
