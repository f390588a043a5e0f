#pragma once
// Touch controls found by their object's name (`combatButton`, `jumpButton`, ...), as a
// finger finds them: only shown ones that no panel in front covers count, and where several
// share a name the topmost wins. So a key, a touch and game code all mean the same button.
#include <span>
#include <string_view>

namespace kage {

class Selectable;
class TouchButton;

class TouchControls {
  public:
    // The topmost shown, interactable widget named one of `names`, or nullptr. Valid for the
    // calling frame only.
    [[nodiscard]] static Selectable* Find(std::span<const std::string_view> names);
    [[nodiscard]] static TouchButton* FindButton(std::string_view name);
    // The shown touch button `name` is held down (false when there is none).
    [[nodiscard]] static bool IsPressed(std::string_view name);
};

}  // namespace kage
