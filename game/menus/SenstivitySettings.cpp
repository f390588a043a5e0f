/*
 * Copies the stored sensitivity to a slider and a label, then writes slider moves back as whole
 * numbers, so a stored 1.5 shows as 1.5 until the slider is first moved.
 */
#include "game/menus/SenstivitySettings.h"

#include <charconv>

#include "engine/core/Math.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {
namespace {

// The shortest decimal that reads back as the same float: 1.5 shows as "1.5".
std::string DecimalText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

}  // namespace

void SenstivitySettings::Init() {
    sen = PlayerPrefsManager::GetSensitivity();
    // Set without notification, or showing the stored value would itself count as a move and round
    // it.
    if (slider) slider->SetValueWithoutNotify(sen);
    if (settingText) settingText->text = DecimalText(sen);
}

void SenstivitySettings::Test() {
    if (source) source->Play();
    if (!slider) return;
    const int rounded = Mathf::RoundToInt(slider->value());
    if (settingText) settingText->text = std::to_string(rounded);
    PlayerPrefsManager::SetSensitivity(static_cast<float>(rounded));
}

}  // namespace kage
