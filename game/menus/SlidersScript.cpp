/*
 * Loads two sliders from the profile and writes each move straight back; the camera is updated
 * through Settings::LoadCameraViewSettings(), which reads the profile, so a new view distance must
 * be stored before that call.
 */
#include "game/menus/SlidersScript.h"

#include "engine/core/Math.h"
#include "game/audio/AudioManager.h"
#include "game/menus/Settings.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {
namespace {

void PlayClick() {
    if (AudioManager::instance) AudioManager::instance->Play_ButtonClickSound();
}

}  // namespace

void SlidersScript::Initialization() {
    sensitivityValue = PlayerPrefsManager::GetSensitivity();
    farValue = static_cast<float>(PlayerPrefsManager::GetFAR());
    if (sensitivitySlider) sensitivitySlider->SetValueWithoutNotify(sensitivityValue);
    if (farSlider) farSlider->SetValueWithoutNotify(farValue);
    Settings::LoadCameraViewSettings();
}

void SlidersScript::OnChangeSensitivity() {
    PlayClick();
    if (sensitivitySlider) PlayerPrefsManager::SetSensitivity(sensitivitySlider->value());
}

void SlidersScript::OnChangeFOV() {
    PlayClick();
    if (!farSlider) return;
    // A slider at 150.4 stores 150, and the camera then gets 150, not 150.4.
    PlayerPrefsManager::SetFAR(Mathf::RoundToInt(farSlider->value()));
    Settings::LoadCameraViewSettings();
}

}  // namespace kage
