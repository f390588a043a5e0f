#pragma once
// How an enemy dies.
#include <cstdint>

namespace kage {

enum class DeathType : int32_t { Animation = 0, Ragdoll = 1 };

}  // namespace kage
