#pragma once
// Sensitivity and view-distance sliders. Sensitivity is stored as the slider gives it; the
// view distance is stored rounded to a whole number (halves to the even neighbour) and applied
// to the main camera's far clipping distance.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace kage {

class SlidersScript : public Behaviour {
  public:
    // ---- scene settings ----
    Ref<Slider> sensitivitySlider;  // may be absent
    Ref<Slider> farSlider;          // may be absent

    float sensitivityValue = 0;  // read last from the profile
    float farValue = 0;

    void OnEnable() override { Initialization(); }

    // Both sliders from the profile; the stored view distance applied to the main camera.
    void Initialization();
    void OnChangeSensitivity();
    void OnChangeFOV();
};

}  // namespace kage
