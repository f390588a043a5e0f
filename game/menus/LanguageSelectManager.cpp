#include "game/menus/LanguageSelectManager.h"

#include "engine/scene/SceneManager.h"
#include "game/audio/AudioManager.h"
#include "game/localization/LocalizationText.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {

void LanguageSelectManager::SetLanguage(int value) {
    if (AudioManager::instance) AudioManager::instance->Play_ButtonClickSound();
    PlayerPrefsManager::SetLanguage(value);
    // Hidden labels relabel themselves when they are shown.
    for (LocalizationText* label : FindObjectsOfType<LocalizationText>()) label->InitLocalizeText();
    // The bar's level line is written by code, not a localized label: redraw it in the new
    // language.
    for (TopBarScript* bar : FindObjectsOfType<TopBarScript>()) bar->Initialization();
}

}  // namespace kage
