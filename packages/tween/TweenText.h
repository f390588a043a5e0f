#pragma once
// A tweened text: a text label that, each time its object is switched on, runs to `endText`
// over `duration` seconds. A whole number counts up from 0 to it (a cash line); any other text
// is typed out a character at a time (UTF-8 aware). Runs in real time by default, because the
// screens that use it (briefing, results) often have game time frozen.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace kage {

class TweenText final : public Behaviour {
  public:
    // ---- scene settings ----
    Ref<Text> label;      // unset: the Text on this object
    std::string endText;  // authored in the scene, or given before switching on
    float duration = 1;   // seconds
    bool useRealTime = true;

    void OnEnable() override;
    void Update() override;

    // Shows the object and runs the text from the start again, also when it is already shown.
    void SwitchOn();
    // Jumps to endText.
    void Finish();
    [[nodiscard]] bool isPlaying() const { return playing_; }

  private:
    bool playing_ = false;
    float elapsed_ = 0;

    void Restart();
    void Show(float t) const;
    [[nodiscard]] Text* Label() const;
};

}  // namespace kage
