#pragma once
// Full-screen menus of the menu scene. The values index the menu controller's menu list.
#include <cstdint>

namespace kage {

enum class MenuNames : int32_t {
    MAIN_MENU = 0,
    GEAR_SELECTION = 1,
    MODE_SELECTION = 2,
    LEVEL_SELECTION = 3,
    CHARACTER_SELECTION = 4,
};

}  // namespace kage
