#pragma once
// How far a fill has come: a filled image and a percentage label.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kage {

class ProgressBarController final : public Behaviour {
  public:
    Ref<Image> progressbar;  // its fill amount, 0 to 1, draws the bar
    Ref<Text> progressValue;

    // Fills the bar to value / totalvalue and shows that fraction times 100 followed by "%"
    // (3 of 4: 0.75 and "75%"; 1 of 3: "33.33334%").
    void ValueChange(int value, int totalvalue);
    // Fills the bar and shows "100%".
    void ProgressComplete();

  private:
    void Show(float fraction, const std::string& label);
};

}  // namespace kage
