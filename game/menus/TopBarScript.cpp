/*
 * Copies cash, name and level from the profile into whichever labels are assigned; nothing is
 * cached or watched, so a menu that changes one must call Initialization() again.
 */
#include "game/menus/TopBarScript.h"

#include <string>

#include "game/localization/LanguageManager.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/shaping/ArabicShaping.h"

namespace kage {

void TopBarScript::OnEnable() {
    Initialization();
}

void TopBarScript::Initialization() {
    using Prefs = PlayerPrefsManager;
    if (Text* cash = cashText.get()) cash->text = std::to_string(Prefs::GetCash());
    // A typed Arabic-script name is shaped as the database's words are.
    if (Text* name = nameText.get()) name->text = ShapeIfArabic(Prefs::GetPlayerName());
    if (Text* level = levelText.get()) {
        // The number travels apart from the template, so one line serves every level.
        level->text =
            LanguageManager::Localize(kLevelLine, std::to_string(Prefs::GetCurrentPlayerLevel()));
    }
}

}  // namespace kage
