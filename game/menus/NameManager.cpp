#include "game/menus/NameManager.h"

#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageManager.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {
namespace {

constexpr int kYes = 3;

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
            hint->text = PlayerPrefsManager::GetPlayerName();
    }
    SetShown(nameInput, false);
    SetShown(okButton, false);
    SetShown(required, false);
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
    if (!nameInput) return {};
    const auto* field = nameInput->GetComponent<InputField>();
    return field ? field->text() : std::string{};
}

void NameManager::SetName() {
    const std::string entered = EnteredText();
    if (entered.empty()) {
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
