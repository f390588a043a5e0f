/*
 * Keeps a choice within its options and its caption in step.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace kage {

int Dropdown::Constrain(int index) const {
    if (options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    // Compares clamped choices: a stored 5 with three options counts as 2, so SetValue(2) raises
    // nothing.
    int before = value();
    value_ = Constrain(index);
    RefreshShownValue();
    if (value_ != before) onValueChanged.Invoke(value_);
}

std::string Dropdown::captionValue() const {
    return options.empty() ? std::string() : options[static_cast<size_t>(value())];
}

void Dropdown::RefreshShownValue() {
    if (captionText) captionText->text = captionValue();
}

}  // namespace kage
