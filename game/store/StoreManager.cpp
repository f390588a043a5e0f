#include "game/store/StoreManager.h"

#include <string>

#include "game/armory/GearSelection.h"
#include "game/audio/AudioManager.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/InfoDialoge.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/profile/SubMenuNames.h"
#include "game/store/AdsManager.h"

namespace kage {
namespace {

using Prefs = PlayerPrefsManager;

void Cue(void (AudioManager::*cue)()) {
    if (AudioManager* audio = AudioManager::instance.get()) (audio->*cue)();
}

// One watched video pays one grant.
void Disarm() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->OnUserEarnedRewardEvent.RemoveAll();
}

}  // namespace

void StoreManager::Awake() {
    instance = this;
}

void StoreManager::OnEnable() {
    RefreshData();
    Initialization();
}

void StoreManager::Initialization() {
    if (Text* cash = totalCashText.get()) cash->text = std::to_string(Prefs::GetCash());
}

// ---- free rewards ----

void StoreManager::OnClick_GetFreeCoins() {
    ArmRewardedVideo(&StoreManager::GiveReward);
}
void StoreManager::OnClick_GetFreeGrenade() {
    ArmRewardedVideo(&StoreManager::GiveGrenade);
}
void StoreManager::OnClick_GetFreeHealthKit() {
    ArmRewardedVideo(&StoreManager::GiveHealthKit);
}

void StoreManager::ArmRewardedVideo(Grant grant) {
    Cue(&AudioManager::Play_ButtonClickSound);
    AdsManager* ads = AdsManager::Instance.get();
    if (ads == nullptr) return;
    ads->OnUserEarnedRewardEvent.RemoveAll();
    ads->OnNoVideoAvailableEvent.RemoveAll();
    // The ad manager outlives the menu scene: a reward arriving after the store is gone pays
    // nothing rather than reaching a destroyed store.
    const Ref<StoreManager> self(this);
    ads->OnUserEarnedRewardEvent.Add([self, grant] {
        if (StoreManager* store = self.get()) (store->*grant)();
    });
    ads->OnNoVideoAvailableEvent.Add([self] {
        if (StoreManager* store = self.get()) store->OnRewarded_NoInternet();
    });
    ads->ShowRewardedAdIfReady();
}

// ---- grants ----

void StoreManager::GiveReward() {
    Disarm();
    Prefs::SetCash(kRewardCash);
    Cue(&AudioManager::Play_GunPurchased);
    Report(kCoinsMessage);
    if (storeType == StoreType::Menu) RefreshData();
}

void StoreManager::GiveGrenade() {
    Disarm();
    Prefs::SetGrenadeCount(1);
    Cue(&AudioManager::Play_GunPurchased);
    Report(kGrenadeMessage);
    if (storeType == StoreType::Menu) RefreshArmoryCounts();
}

void StoreManager::GiveHealthKit() {
    Disarm();
    Prefs::SetHealthCount(1);
    Cue(&AudioManager::Play_GunPurchased);
    Report(kHealthKitMessage);
    if (storeType == StoreType::Menu) RefreshArmoryCounts();
}

void StoreManager::OnRewarded_NoInternet() {
    Report(kNoVideoReadyMessage);
}

void StoreManager::NoReward() {
    Cue(&AudioManager::Play_NoCash);
    Report(kNoVideoMessage);
}

// ---- internals ----

void StoreManager::RefreshData() {
    if (CanvasHandler* handler = canvasHandler.get(); handler != nullptr && handler->topBar) {
        handler->topBar->Initialization();
    }
}

void StoreManager::Report(std::string_view message) {
    if (storeType == StoreType::Gameplay) {
        // The gameplay scene tells the player through its HUD, which no store reaches yet;
        // the store's own cash is redrawn all the same.
        Initialization();
        return;
    }
    CanvasHandler* handler = canvasHandler.get();
    if (handler == nullptr) return;
    handler->ShowSubMenu(SubMenuNames::INFO_POPUP);
    if (InfoDialoge* info = handler->infoPanel.get()) info->ShowInformation(std::string(message));
}

void StoreManager::RefreshArmoryCounts() const {
    const CanvasHandler* handler = canvasHandler.get();
    GameObject* armory = handler != nullptr ? handler->gearSelection.get() : nullptr;
    if (armory == nullptr) return;
    if (auto* selection = armory->GetComponent<GearSelection>())
        selection->InitGrenadeAndHealthKit();
}

}  // namespace kage
