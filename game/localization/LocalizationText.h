#pragma once
// A label that follows the player's language. The label is authored in the source language;
// its text is captured once, when the component wakes, and every relabel translates from that
// captured text, upper-cased on the label.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/localization/Languages.h"

namespace kage {

class LocalizationText final : public Behaviour {
  public:
    Ref<Text> myText;  // empty: the text widget of the object's first child
    std::string sourceText;
    Languages currentLanguage = Languages::Arabic;

    // Reads the profile's language, then rewrites the label from the source text. Without a
    // language manager, or without a readable database, the label keeps its text.
    void InitLocalizeText();
    // Reads the profile's language (1 to 16) into currentLanguage; other values leave it as is.
    void CheckForLanguage();

    void Awake() override;
    void OnEnable() override;
};

}  // namespace kage
