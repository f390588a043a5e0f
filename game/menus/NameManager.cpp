/*
 * Each showing resets the popup and schedules two delayed steps, typing the prompt and revealing
 * the field with its OK button; hiding it cancels whichever is still waiting. The OK button puts
 * the entered text through a blank test, stores it in the profile, redraws the top bars and closes
 * the popup. A blank entry stops before anything is stored, so the popup stays open for another
 * try.
 */
#include "game/menus/NameManager.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageManager.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/shaping/ArabicShaping.h"

namespace kage {
namespace {

// MainMenu compares the stored flag with this same number, so the two constants must change
// together.
constexpr int kYes = 3;

// Spaces a keyboard may type: ASCII white space, no-break, ideographic and the typographic ones.
constexpr std::string_view kSpaces[] = {" ",      "\t",     "\n",     "\r",     "\u00A0",
                                        "\u3000", "\u2000", "\u2001", "\u2002", "\u2003",
                                        "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
                                        "\u2009", "\u200A", "\u202F", "\u205F"};

// Nothing but spaces (or nothing at all): a name nobody could read.
bool IsBlank(std::string_view text) {
    while (!text.empty()) {
        auto space = std::find_if(std::begin(kSpaces), std::end(kSpaces),
                                  [&](std::string_view s) { return text.starts_with(s); });
        if (space == std::end(kSpaces)) return false;
        // Drops the whole encoded character, which may be several bytes. A space, a no-break space
        // and then "A" loses two entries and stops at the letter as not blank; text that runs out
        // is blank.
        text.remove_prefix(space->size());
    }
    return true;
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void NameManager::Initialization() {
    if (nameText) {
        nameText->gameObject().SetActive(true);
        if (nameText->textt) nameText->textt->text = "";
    }
    if (placeholderText) {
        if (auto* hint = placeholderText->GetComponent<Text>())
            hint->text = ShapeIfArabic(PlayerPrefsManager::GetPlayerName());
    }
    SetShown(nameInput, false);
    SetShown(okButton, false);
    SetShown(required, false);
    // Both delays count from here, so the field appears 1.9 seconds after typing starts, whether
    // or not the prompt is finished.
    Invoke([this] { StartPrompt(); }, kPromptDelay);
    Invoke([this] { ShowInput(); }, kInputDelay);
}

void NameManager::StartPrompt() {
    if (nameText) nameText->StartTexting(LanguageManager::Localize(kPrompt));
}

void NameManager::ShowInput() {
    SetShown(nameInput, true);
    SetShown(okButton, true);
}

std::string NameManager::EnteredText() const {
    // A missing input object or field reads as empty text, which SetName refuses as blank.
    if (!nameInput) return {};
    const auto* field = nameInput->GetComponent<InputField>();
    return field ? field->text() : std::string{};
}

void NameManager::SetName() {
    const std::string entered = EnteredText();
    if (IsBlank(entered)) {
        Handheld::Vibrate();
        SetShown(required, true);
        return;
    }
    name = entered;
    PlayerPrefsManager::SetPlayerName(name);
    PlayerPrefsManager::SetIsPlayerNameSet(kYes);
    SetShown(required, false);
    for (TopBarScript* bar : FindObjectsOfType<TopBarScript>()) bar->Initialization();
    if (CanvasHandler::instance) CanvasHandler::instance->OnClick_CloseSubMenu();
}

}  // namespace kage
