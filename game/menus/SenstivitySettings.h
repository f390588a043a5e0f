#pragma once
// A sensitivity slider with a numeric label and a test sound. Moving it stores the value
// rounded to a whole number (halves to the even neighbour).
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace kage {

class SenstivitySettings : public Behaviour {
  public:
    // ---- scene settings ----
    Ref<Text> settingText;
    Ref<Slider> slider;
    Ref<AudioSource> source;  // test sound; may be absent

    float sen = 0;  // the sensitivity read last

    void OnEnable() override { Init(); }

    // Slider and label from the profile.
    void Init();
    // The slider moved: test sound, rounded value on the label and in the profile.
    void Test();
};

}  // namespace kage
