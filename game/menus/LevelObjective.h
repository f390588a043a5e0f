#pragma once
// The level selection's mission card: title, the objective typed out, experience, cash reward
// and energy cost of one mission of the first campaign, read from the designer's data through
// the owning level selection.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace kage {

class LevelSelect;
class TextTyper;

class LevelObjective : public Behaviour {
  public:
    static constexpr std::string_view kTitleLine = "MISSION NO. {0}";  // {0}: the mission's name
    static constexpr float kTypingDelay = 0.1f;  // game seconds before the first letter

    // ---- scene settings ----
    Ref<LevelSelect> levelSelection;
    Ref<Text> missionCounterText;
    Ref<TextTyper> objectiveText;
    Ref<Text> expText;
    Ref<Text> levelCashText;
    Ref<Text> energyCost;
    int counter = 0;  // the mission shown

    // Fills the card for mission `index` and starts typing its objective afresh.
    void SetObjectiveIndex(int index);
    // Stops the objective's typing; the label keeps what it shows.
    void StopTexting();
};

}  // namespace kage
