#include "game/menus/SliderSettings.h"

#include <array>

#include "game/profile/PlayerPrefsManager.h"

namespace kage {
namespace {

// Lowest zoom value by equipped axe index; other axes keep the slider's own minimum.
constexpr std::array<float, 4> kMinimumByAxe = {6, 2, 8, 1};

}  // namespace

void SliderSettings::OnEnable() {
    const int axe = PlayerPrefsManager::GetCurrentlySelectedAxe();
    if (slider && axe >= 0 && axe < static_cast<int>(kMinimumByAxe.size())) {
        slider->minValue = kMinimumByAxe[static_cast<size_t>(axe)];
    }
}

void SliderSettings::Reset() {
    if (slider) slider->SetValue(slider->maxValue);
}

void SliderSettings::OnChangeFunction() {
    shouldZoom = slider && slider->value() != slider->maxValue;
}

}  // namespace kage
