#pragma once
// The name and the four spec bars (damage, accuracy, fire rate, stability) of the character
// on the stage. The bars are display only: no gameplay value is read from them.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kage {

class CharacterSpecsManager : public Behaviour {
  public:
    // ---- scene settings ----
    std::vector<std::string> characterName;  // by character index
    Ref<Text> characterNameLabel;
    Ref<Image> damageImg;  // each bar's fill amount, 0..1, is its level
    Ref<Image> accuracyImg;
    Ref<Image> fireRateImg;
    Ref<Image> stabilityImg;

    // Shows character gunID's name; for 1 to 5 also its bar levels. For 0 and above 5 the bars
    // keep what they show.
    void SetCharacterSpecs(int gunID);
};

}  // namespace kage
