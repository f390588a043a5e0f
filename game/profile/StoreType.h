#pragma once
// Which scene a store popup belongs to.
#include <cstdint>

namespace kage {

enum class StoreType : int32_t { Menu = 0, Gameplay = 1 };

}  // namespace kage
