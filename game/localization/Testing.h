#pragma once
// A developer's lookup panel: type a word, pick a language, press the button, read the meaning.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace kage {

class Testing final : public Behaviour {
  public:
    Ref<Button> _getMeaning;  // its onClick is wired to OnButtonPress by the scene
    Ref<InputField> _word;
    Ref<Text> _meaning;
    Ref<Dropdown> _languages;  // option i is the Languages value i

    // Fills _languages with the language names, Arabic first, Urdu last.
    void Start() override;
    // Shows the language manager's meaning of _word in the chosen language.
    void OnButtonPress();
};

}  // namespace kage
