#pragma once
// The zoom slider. Its lowest value depends on the equipped axe; it rests at its maximum,
// where it means "no zoom".
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace kage {

class SliderSettings : public Behaviour {
  public:
    Ref<Slider> slider;
    bool shouldZoom = false;

    void OnEnable() override;
    void OnDisable() override { Reset(); }

    // Moves the slider to its maximum.
    void Reset();
    // The slider moved: zoom whenever it is off its maximum.
    void OnChangeFunction();
};

}  // namespace kage
