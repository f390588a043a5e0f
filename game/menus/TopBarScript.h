#pragma once
// The menu scene's top bar: the player's name, cash and level, redrawn from the profile each
// time the bar is shown and whenever a menu changed one of them.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace kage {

class TopBarScript : public Behaviour {
  public:
    // "{0}" is the player level; the line is shown in the player's language.
    static constexpr std::string_view kLevelLine = "Level {0}";

    Ref<Text> nameText;
    Ref<Text> cashText;
    Ref<Text> levelText;

    void OnEnable() override;

    // Redraws the three labels from the profile.
    void Initialization();
};

}  // namespace kage
