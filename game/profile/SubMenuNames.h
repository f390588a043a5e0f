#pragma once
// Popups of the menu scene. The values index the menu controller's popup list; slots 6, 8, 9
// and 10 exist in that list but nothing opens them.
#include <cstdint>

namespace kage {

enum class SubMenuNames : int32_t {
    NAME_PANEL = 0,
    PRIVACY_POLICY = 1,
    LANGUAGE_POPUP = 2,
    SETTING_POPUP = 3,
    STORE = 4,
    INFO_POPUP = 5,
    LOADING = 7,
    GRENADE_STORE = 11,
    HEALTH_KIT_STORE = 12,
    DAILY_REWARD = 13,
    LEVEL_UP_POPUP = 14,
};

}  // namespace kage
