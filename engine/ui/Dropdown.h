#pragma once
// A choice among options, drawn as a box with the chosen option and a ▼ mark.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kage {

class Dropdown final : public Selectable {
  public:
    std::vector<std::string> options;
    Ref<Text> captionText;  // shows the chosen option
    Event<int> onValueChanged;

    // The chosen index, clamped to the options (0 when there are none).
    [[nodiscard]] int value() const { return Constrain(value_); }
    // Clamps to the options; raises onValueChanged only if the choice changed.
    void SetValue(int index);
    // The chosen option's text, or "" without options.
    [[nodiscard]] std::string captionValue() const;
    // Writes the chosen option into captionText (after changing `options`).
    void RefreshShownValue();

    void Start() override { RefreshShownValue(); }

  private:
    [[nodiscard]] int Constrain(int index) const;
    int value_ = 0;
};

}  // namespace kage
