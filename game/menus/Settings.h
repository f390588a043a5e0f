#pragma once
// The settings popup: sound and bloom switches, three graphics quality buttons and a
// sensitivity slider. Every change is stored in the profile at once; sound and quality are
// also applied to the device at once. The main menu re-applies the stored values through
// Initialization() each time it opens. A hidden tap area opens the ad SDK's debugging screen.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace kage {

class Settings : public Behaviour {
  public:
    // Quality levels the three buttons pass.
    static constexpr int kLowQuality = 0;
    static constexpr int kMediumQuality = 3;
    static constexpr int kHighQuality = 5;
    static constexpr float kQualityWarningSeconds = 1.5f;  // real time
    static constexpr int32_t kDebuggerTaps = 7;            // taps that open the debugging screen

    // ---- scene settings ----
    Ref<Image> lowQuality;
    Ref<Image> mediumQuality;
    Ref<Image> highQuality;
    // Element 0: not selected; element 1: selected.
    std::array<std::string, 2> lowQualitySprite;
    std::array<std::string, 2> mediumQualitySprite;
    std::array<std::string, 2> highQualitySprite;
    Ref<GameObject> qualityWarning;  // notice shown after a quality change
    Ref<Toggle> soundToggle;
    Ref<Toggle> bloomToggle;
    Ref<Slider> sensitivitySlider;  // may be absent

    // ---- state ----
    float sensitivityValue = 0;   // last sensitivity read from the profile
    int32_t debuggerCounter = 0;  // hidden-area taps since the popup was last shown

    void OnEnable() override;

    // Applies sound, bloom and sensitivity from the profile and re-selects the stored quality.
    void Initialization();
    // The sound toggle: applies the listener volume and stores it.
    void OnClick_ToggleSound();
    // The bloom toggle: stores it.
    void OnClick_BloomColors();
    // The quality buttons: stores id, shows the notice while the popup is up, marks the button
    // of 0, 3 or 5 (other ids leave the buttons as they are) and applies the stored level.
    void OnClick_SetQuality(int id);
    // The sensitivity slider: stores its value.
    void OnClick_ChangeSensitivity();
    // The hidden tap area.
    void OnClick_ShowDebugger();
    // The main camera's far clipping distance from the profile's view distance.
    static void LoadCameraViewSettings();

  private:
    void ApplySound();
    void ShowBloom();
    void ShowSensitivity();
    // Marks the button of `id`; ids without a button change nothing.
    void ShowQualityButtons(int id);
    Routine HideQualityWarning();
};

}  // namespace kage
