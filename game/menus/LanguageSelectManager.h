#pragma once
// The language popup: each language button stores its language and every localized label on
// screen rewrites itself at once. The popup stays open; it has its own close button.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage {

class LanguageSelectManager : public Behaviour {
  public:
    Ref<GameObject> languagePanel;  // the popup's panel

    // `value` is the profile's language number, counted from 1 (4 is English).
    void SetLanguage(int value);
};

}  // namespace kage
