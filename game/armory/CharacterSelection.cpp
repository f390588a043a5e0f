/*
 * Runs the character menu: shows one model at a time with a camera, a price and the fitting
 * buttons, and handles viewing, equipping and buying. currentCharacterIndex is the character on
 * view, while the equipped one is kept in PlayerPrefsManager; the two can differ until
 * OnClick_SelectCharacter stores the viewed one. CheckForLocks derives the visible buttons from
 * the stored state, so it must run after a change of index, ownership or equipped character.
 * Disabling the menu removes the camera and hides the models.
 */
#include "game/armory/CharacterSelection.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Templates.h"
#include "game/armory/CharacterSpecsManager.h"
#include "game/armory/DragMouseOrbit.h"
#include "game/audio/AudioManager.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PlayerDataController.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/profile/SubMenuNames.h"

namespace kage {
namespace {

using Prefs = PlayerPrefsManager;
// The stored unlock value that means owned. A purchase writes it and CheckForLocks tests for
// equality, so a different value reads as locked.
constexpr int kOwned = 3;

// Takes the cue as a member pointer, so the check for a missing AudioManager is made in one place.
void Cue(void (AudioManager::*cue)()) {
    if (AudioManager* audio = AudioManager::instance.get()) (audio->*cue)();
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void CharacterSelection::OnEnable() {
    // ShowModel touches a single model, so any others still active have to be hidden first.
    HideAllModels();
    currentCharacterIndex = Prefs::GetCurrentlySelectedCharacter();
    if (CharacterSpecsManager* specs = characterSpecs.get())
        specs->SetCharacterSpecs(currentCharacterIndex);
    ShowModel(currentCharacterIndex, true);
    ReplaceCamera();
    ShowPrice();
    CheckForLocks();
    MarkFirstVisit();
    SetShown(rotHand, true);
}

void CharacterSelection::OnDisable() {
    DestroyCamera();
    HideAllModels();
}

void CharacterSelection::OnClick_SelectCharacterByIndex(int i) {
    Cue(&AudioManager::Play_ButtonClickSound);
    // Must run before the index changes, or the previous model would stay visible beside the new
    // one.
    ShowModel(currentCharacterIndex, false);
    currentCharacterIndex = i;
    ShowModel(currentCharacterIndex, true);
    if (CharacterSpecsManager* specs = characterSpecs.get())
        specs->SetCharacterSpecs(currentCharacterIndex);
    CheckForLocks();
    ShowPrice();
    ReplaceCamera();
}

void CharacterSelection::OnClick_SelectCharacter() {
    Cue(&AudioManager::Play_ButtonClickSound);
    Prefs::SetCurrentlySelectedCharacter(currentCharacterIndex);
    CheckForLocks();
}

void CharacterSelection::OnClick_BuyCharacter() {
    Cue(&AudioManager::Play_ButtonClickSound);
    const std::optional<int> price = CurrentPrice();
    if (!price) return;  // a character without a price is not for sale
    CanvasHandler* handler = canvasHandler.get();
    // A price equal to the cash still buys: with 500 in cash, 500 goes through and 501 leads to
    // the store.
    if (*price > Prefs::GetCash()) {
        Cue(&AudioManager::Play_NoCash);
        if (handler != nullptr) handler->ShowSubMenu(SubMenuNames::STORE);
        return;
    }
    // Ownership is stored before CheckForLocks reads it, so the lock and the purchase button
    // disappear at once.
    Prefs::SetUnlockCharacter(currentCharacterIndex, kOwned);
    Prefs::DeductCash(*price);
    CheckForLocks();
    if (handler != nullptr && handler->topBar) handler->topBar->Initialization();
    Cue(&AudioManager::Play_GunPurchased);
}

void CharacterSelection::CheckForLocks() {
    Debug::Log(std::string(kIndexLogPrefix) + std::to_string(currentCharacterIndex));
    const bool owned = Prefs::GetUnlockCharacter(currentCharacterIndex) == kOwned;
    // Requiring ownership here makes the three buttons exclusive: purchase when locked, equip when
    // owned, and the equipped one when owned and stored as the current choice.
    const bool equipped = owned && Prefs::GetCurrentlySelectedCharacter() == currentCharacterIndex;
    SetShown(lockImageOfChar, !owned);
    SetShown(purchaseCharacterButton, !owned);
    if (Text* price = characterPriceText.get()) {
        // Switches the label's parent, so whatever else sits under it is hidden along with the
        // number.
        if (GameObject* tag = price->gameObject().parent()) tag->SetActive(!owned);
    }
    SetShown(equipCharacterButton, owned && !equipped);
    SetShown(equipedCharacterButton, equipped);
}

// ---- internals ----

void CharacterSelection::ShowModel(int index, bool shown) const {
    // An index without a model is ignored: with four models, 4 or -1 shows nothing.
    if (index < 0 || static_cast<size_t>(index) >= characters.size()) return;
    SetShown(characters[static_cast<size_t>(index)], shown);
}

void CharacterSelection::HideAllModels() const {
    for (const Ref<GameObject>& model : characters) SetShown(model, false);
}

// Each change of character gets a newly instantiated camera, so an orbit the player dragged does
// not carry over to the next one.
void CharacterSelection::ReplaceCamera() {
    DestroyCamera();
    if (characterCamera.empty()) return;
    GameObject* made = Instantiate(characterCamera);
    cam = made;
    if (made == nullptr) return;
    auto* orbit = made->GetComponent<DragMouseOrbit>();
    if (orbit != nullptr && characterCameraViewPos) orbit->SetTarget(*characterCameraViewPos);
}

void CharacterSelection::DestroyCamera() {
    if (GameObject* old = cam.get()) Destroy(*old);
    cam.reset();
}

void CharacterSelection::ShowPrice() const {
    Text* label = characterPriceText.get();
    const std::optional<int> price = CurrentPrice();
    if (label != nullptr && price) label->text = std::to_string(*price);
}

// Prices are looked up by character index. With three prices, index 3 gives no value, and
// OnClick_BuyCharacter then stops before touching cash or ownership.
std::optional<int> CharacterSelection::CurrentPrice() const {
    const CanvasHandler* handler = canvasHandler.get();
    if (handler == nullptr || handler->gameData == nullptr) return std::nullopt;
    const std::vector<int>& prices = handler->gameData->characterPrices;
    if (currentCharacterIndex < 0 || static_cast<size_t>(currentCharacterIndex) >= prices.size()) {
        return std::nullopt;
    }
    return prices[static_cast<size_t>(currentCharacterIndex)];
}

void CharacterSelection::MarkFirstVisit() {
    PlayerDataController* save = PlayerDataController::instance.get();
    // Once the flag is set, later visits return here and skip the save.
    if (save == nullptr || save->playerData.clickedCharacterSelection) return;
    save->playerData.clickedCharacterSelection = true;
    save->Save();
}

}  // namespace kage
