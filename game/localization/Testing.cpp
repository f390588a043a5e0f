/*
 * Fills a dropdown with the language names and looks up the typed word on a button press.
 */
#include "game/localization/Testing.h"

#include "game/localization/LanguageManager.h"
#include "game/localization/Languages.h"

namespace kage {

void Testing::Start() {
    if (!_languages) return;
    // Options follow the enum's order, which lets OnButtonPress cast the chosen index straight to
    // Languages.
    _languages->options.assign(kLanguageNames.begin(), kLanguageNames.end());
    _languages->RefreshShownValue();
}

void Testing::OnButtonPress() {
    const Ref<LanguageManager> manager = LanguageManager::instance();
    if (!manager || !_word || !_meaning || !_languages) return;
    _meaning->text =
        manager->GetMeaning(_word->text(), static_cast<Languages>(_languages->value()));
}

}  // namespace kage
