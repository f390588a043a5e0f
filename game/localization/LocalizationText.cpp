/*
 * Rewrites a label in the player's language. Awake must capture the authored text before OnEnable
 * relabels, or a translation would be taken for the source and later lookups would miss.
 */
#include "game/localization/LocalizationText.h"

#include "engine/core/GameObject.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/TextCase.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {

void LocalizationText::Awake() {
    if (!myText && transform().childCount() > 0) {
        myText = transform().GetChild(0).gameObject().GetComponent<Text>();
    }
    if (myText) sourceText = myText->text;
}

void LocalizationText::OnEnable() {
    if (LanguageManager::instance()) InitLocalizeText();
}

void LocalizationText::InitLocalizeText() {
    CheckForLanguage();
    const Ref<LanguageManager> manager = LanguageManager::instance();
    if (!manager || !manager->HasDatabase() || !myText) return;
    // GetMeaning returns the lower-cased source when it finds no translation, so such a label
    // still changes to upper case.
    myText->text = ToUpperCase(manager->GetMeaning(sourceText, currentLanguage));
}

void LocalizationText::CheckForLanguage() {
    // The profile counts languages from 1.
    const int stored = PlayerPrefsManager::GetLanguage();
    if (IsLanguage(stored - 1)) currentLanguage = static_cast<Languages>(stored - 1);
}

}  // namespace kage
