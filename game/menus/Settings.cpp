/*
 * Keeps the popup's widgets, the engine's global state and the profile in step. On opening, stored
 * values are read, applied to the listener volume and bloom flag, and shown without notification.
 * A click runs the other way: the widget is read, its value applied where the engine needs it, and
 * stored. Quality differs, since Initialization() sends the stored id through the click handler
 * itself, click sound included.
 */
#include "game/menus/Settings.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/audio/AudioManager.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/store/AdsManager.h"

namespace kage {
namespace {

// Reads compare with 3, so any other stored number counts as off.
constexpr int kYes = 3;
constexpr int kNo = 0;

void PlayClick() {
    if (AudioManager::instance) AudioManager::instance->Play_ButtonClickSound();
}

void ShowChoice(const Ref<Image>& image, const std::array<std::string, 2>& sprites, bool chosen) {
    if (image) image->sprite = sprites[chosen ? 1 : 0];
}

}  // namespace

void Settings::OnEnable() {
    debuggerCounter = 0;
    ApplySound();
    ShowBloom();
    ShowSensitivity();
    // Only marks the buttons; the quality level stays as it is, and no notice appears.
    ShowQualityButtons(PlayerPrefsManager::GetQuality());
}

void Settings::Initialization() {
    ApplySound();
    ShowBloom();
    ShowSensitivity();
    OnClick_SetQuality(PlayerPrefsManager::GetQuality());
}

void Settings::ApplySound() {
    const bool on = PlayerPrefsManager::GetSound() == kYes;
    AudioListener::volume = on ? 1.0f : 0.0f;
    if (soundToggle) soundToggle->SetIsOnWithoutNotify(on);
}

// The world renderer's bloom pass follows the stored switch.
void Settings::ShowBloom() {
    const bool on = PlayerPrefsManager::GetBloomColor() == kYes;
    RenderSettings::bloom = on;
    if (bloomToggle) bloomToggle->SetIsOnWithoutNotify(on);
}

void Settings::ShowSensitivity() {
    if (!sensitivitySlider) return;
    sensitivityValue = PlayerPrefsManager::GetSensitivity();
    sensitivitySlider->SetValueWithoutNotify(sensitivityValue);
}

void Settings::OnClick_ToggleSound() {
    PlayClick();
    // A missing toggle counts as off: the game is muted and 0 is stored.
    const bool on = soundToggle && soundToggle->isOn();
    AudioListener::volume = on ? 1.0f : 0.0f;
    PlayerPrefsManager::SetSound(on ? kYes : kNo);
}

void Settings::OnClick_BloomColors() {
    PlayClick();
    const bool on = bloomToggle && bloomToggle->isOn();
    RenderSettings::bloom = on;
    PlayerPrefsManager::SetBloomColor(on ? kYes : kNo);
}

void Settings::OnClick_SetQuality(int id) {
    PlayClick();
    PlayerPrefsManager::SetQuality(id);
    // Initialization() may come while the popup is hidden; then neither the notice nor its
    // coroutine starts.
    if (gameObject().activeInHierarchy()) {
        if (qualityWarning) qualityWarning->SetActive(true);
        // Every change runs its own timer: the first one to end hides the notice.
        StartCoroutine(HideQualityWarning());
    }
    ShowQualityButtons(id);
    // Applies what the profile returns after the store, not id itself.
    QualitySettings::SetQualityLevel(PlayerPrefsManager::GetQuality(), false);
}

void Settings::ShowQualityButtons(int id) {
    // Id 2, for example, leaves all three sprites alone, while 3 selects medium and deselects the
    // other two.
    if (id != kLowQuality && id != kMediumQuality && id != kHighQuality) return;
    ShowChoice(lowQuality, lowQualitySprite, id == kLowQuality);
    ShowChoice(mediumQuality, mediumQualitySprite, id == kMediumQuality);
    ShowChoice(highQuality, highQualitySprite, id == kHighQuality);
}

Routine Settings::HideQualityWarning() {
    // Real time: the notice also goes while the game is paused.
    co_await WaitForSecondsRealtime(kQualityWarningSeconds);
    if (qualityWarning) qualityWarning->SetActive(false);
}

void Settings::OnClick_ChangeSensitivity() {
    if (AudioManager::instance) AudioManager::instance->Play_TypingSound();
    if (sensitivitySlider) PlayerPrefsManager::SetSensitivity(sensitivitySlider->value());
}

void Settings::OnClick_ShowDebugger() {
    // Counts before comparing: taps 1 to 6 return here, and the 7th restarts the count and goes
    // on.
    if (++debuggerCounter < kDebuggerTaps) return;
    debuggerCounter = 0;
    if (AdsManager::Instance) AdsManager::Instance->ShowDebugger();
}

void Settings::LoadCameraViewSettings() {
    if (Camera* camera = Camera::main()) {
        camera->farClipPlane = static_cast<float>(PlayerPrefsManager::GetFAR());
    }
}

}  // namespace kage
