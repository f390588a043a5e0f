#pragma once
// The one-line instruction panel of the HUD (wave announcements and the like). The component
// sits on the panel object.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace kage {

class GameplayInstruction final : public Behaviour {
  public:
    static constexpr float kHideDelay = 2;  // game seconds

    Ref<Text> instructionText;

    // Shows the panel with `value` in place of whatever it said before.
    void ShowInstruction(std::string value);
    // Hides the panel 2 seconds of game time later. Offered to scene bindings.
    void HideDialouge();
};

}  // namespace kage
