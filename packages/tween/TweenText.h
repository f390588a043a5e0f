#pragma once
// A tweened text: animates its label to an end text each time its object is shown, and again
// when it is given a new end text while shown. A whole number counts up from 0 to its value;
// any other text appears at once. It runs in real time, so it plays on screens that freeze the
// game (the results). An end text authored in the scene is what a text only switched on shows.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace kage {

class TweenText : public Behaviour {
  public:
    // ---- scene settings ----
    Ref<Text> label;  // the label it writes; its own object's Text when not set
    std::string endText;
    float duration = 0.8f;  // real seconds of a count

    void OnEnable() override;
    void Update() override;

    // The next end text; plays it at once when the object is shown.
    void SetEndText(std::string text);
    // Writes text into the label at once, with no animation.
    void ShowNow(std::string text);
    [[nodiscard]] bool isPlaying() const { return target_.has_value(); }

  private:
    std::optional<long long> target_;  // the number being counted to
    float elapsed_ = 0;

    void Play();
    void Write(std::string text);
};

}  // namespace kage
