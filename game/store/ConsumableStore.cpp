/*
 * Takes a purchase from the price check to the redrawn labels, for whichever item the derived
 * store describes in Goods. Buy is the hub: it compares the profile's cash with the price, changes
 * the profile, then refreshes the labels of the scene that Type() reports. ShowMessage puts up the
 * result and CloseInfoPopup later hides it. Scene references are tested before use, so an
 * unassigned label or panel is skipped.
 */
#include "game/store/ConsumableStore.h"

#include <string>

#include "engine/core/Time.h"
#include "game/armory/GearSelection.h"
#include "game/audio/AudioManager.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {
namespace {

using Prefs = PlayerPrefsManager;

void Cue(void (AudioManager::*cue)()) {
    if (AudioManager* audio = AudioManager::instance.get()) (audio->*cue)();
}

}  // namespace

void ConsumableStore::OnEnable() {
    if (Type() == StoreType::Gameplay) Time::timeScale = 0;
    if (GameObject* panel = infoPopup.get()) panel->SetActive(false);
    Initialization();
}

void ConsumableStore::Initialization() {
    if (Text* cash = totalCashText.get()) cash->text = std::to_string(Prefs::GetCash());
}

void ConsumableStore::OnClick_Back() {
    if (Type() == StoreType::Gameplay) Time::timeScale = 1;
    Cue(&AudioManager::Play_ButtonClickSound);
    gameObject().SetActive(false);
}

void ConsumableStore::Buy(const Goods& goods, int count, int cash) {
    if (Prefs::GetCash() < cash) {
        ShowMessage(std::string(kNotEnoughCash));
        Cue(&AudioManager::Play_NoCash);
    } else {
        goods.add(count);
        Prefs::DeductCash(cash);
        // The noun brings its own leading space: a count of 2 with " Grenade" gives "You purchased
        // 2 Grenade".
        ShowMessage(std::string(kPurchasedPrefix) + std::to_string(count) +
                    std::string(goods.noun));
        if (goods.purchaseCue) Cue(&AudioManager::Play_GunPurchased);
        // Must follow DeductCash, or the label would show the cash from before the purchase.
        Initialization();
        if (Type() == StoreType::Gameplay) {
            RefreshGameplay();
        } else {
            RefreshMenus();
        }
    }
    // A closed popup keeps its message until it is next opened, which hides it.
    if (gameObject().activeInHierarchy()) StartCoroutine(CloseInfoPopup());
}

void ConsumableStore::ShowMessage(std::string message) const {
    if (GameObject* panel = infoPopup.get()) panel->SetActive(true);
    if (Text* text = infoText.get()) text->text = std::move(message);
}

void ConsumableStore::RefreshMenus() {
    CanvasHandler* handler = CanvasHandler::instance.get();
    if (handler == nullptr) return;
    if (GameObject* armory = handler->gearSelection.get()) {
        if (auto* selection = armory->GetComponent<GearSelection>())
            selection->InitGrenadeAndHealthKit();
    }
    if (TopBarScript* bar = handler->topBar.get()) bar->Initialization();
}

Routine ConsumableStore::CloseInfoPopup() {
    // A gameplay store holds the time scale at 0, where a wait in game time would not end.
    co_await WaitForSecondsRealtime(kMessageSeconds);
    if (GameObject* panel = infoPopup.get()) panel->SetActive(false);
}

}  // namespace kage
