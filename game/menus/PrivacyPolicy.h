#pragma once
// The privacy policy popup: shows the policy text each time it opens.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageManager.h"

namespace kage {

class PrivacyPolicy : public Behaviour {
  public:
    Ref<Text> m_Text_privacyPolicy;
    std::string AgrementText;  // the policy (scene setting), shown in the player's language

    void OnEnable() override {
        if (m_Text_privacyPolicy)
            m_Text_privacyPolicy->text = LanguageManager::Localize(AgrementText);
    }
};

}  // namespace kage
