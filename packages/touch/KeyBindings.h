#pragma once
// What each key of the window does: it holds a touch control down (by the control's name) or
// moves a held axis while it is down. A key with several control names goes to the topmost
// one shown (Esc: the pause panel's resume over the pause button, a popup's back over the
// screen's).
#include <array>
#include <span>
#include <string_view>

#include "engine/app/KeyCode.h"

namespace kage {

struct KeyBinding {
    KeyCode key = KeyCode::None;
    std::array<std::string_view, 4> controls{};  // unused ones empty
    std::string_view axis{};                     // for a movement key
    float value = 0;                             // its share of the axis while down
};

class KeyBindings {
  public:
    [[nodiscard]] static std::span<const KeyBinding> All();
    // The binding of `key`, or nullptr.
    [[nodiscard]] static const KeyBinding* Find(KeyCode key);
};

}  // namespace kage
