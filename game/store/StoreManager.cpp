/*
 * Turns a button press into a paid reward by way of listeners on the ad manager. Each free-reward
 * button passes its grant, a member pointer, to ArmRewardedVideo, which registers it and requests
 * a video. The reward event later runs that grant, which changes the profile and then calls Report
 * and Refresh. Both pick their target by storeType: the HUD in gameplay, the CanvasHandler in the
 * menus. The same grant pointer tells Refresh which labels to redraw.
 */
#include "game/store/StoreManager.h"

#include <string>

#include "engine/core/Time.h"
#include "game/armory/GearSelection.h"
#include "game/audio/AudioManager.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/InfoDialoge.h"
#include "game/menus/TopBarScript.h"
#include "game/missions/HudMenuManager.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/profile/SubMenuNames.h"
#include "game/store/AdsManager.h"
#include "game/store/GrenadeStore.h"
#include "game/store/HealthStore.h"

namespace kage {
namespace {

using Prefs = PlayerPrefsManager;

void Cue(void (AudioManager::*cue)()) {
    if (AudioManager* audio = AudioManager::instance.get()) (audio->*cue)();
}

// One watched video pays one grant.
void Disarm() {
    // Empties the whole event, so a listener added by other code is dropped along with the grant.
    if (AdsManager* ads = AdsManager::Instance.get()) ads->OnUserEarnedRewardEvent.RemoveAll();
}

// The component of one of the HUD's store popups, or nullptr.
template <class Store>
Store* HudStore(const HudMenuManager* hud, Ref<GameObject> HudMenuManager::*popup) {
    // The member pointer names the HUD field to read, so one lookup serves both stores. A null
    // HUD, an unset popup and a missing component all give nullptr.
    GameObject* object = hud != nullptr ? (hud->*popup).get() : nullptr;
    return object != nullptr ? object->GetComponent<Store>() : nullptr;
}

}  // namespace

void StoreManager::Awake() {
    instance = this;
}

void StoreManager::OnEnable() {
    if (storeType == StoreType::Gameplay) {
        // Must be read before the next line, or OnDisable would restore 0 and leave the game
        // frozen.
        timeScaleBeforeOpening_ = Time::timeScale;
        Time::timeScale = 0;
    }
    RefreshData();
    Initialization();
}

// Opened over the pause panel, closing keeps the game paused.
void StoreManager::OnDisable() {
    if (storeType == StoreType::Gameplay) Time::timeScale = timeScaleBeforeOpening_;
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
    // Without this each press would leave one more listener behind, and a third press with no
    // video ready would report it three times.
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
    // Comes last because the no-video event can be raised inside this call, when its listener must
    // already be in place.
    ads->ShowRewardedAdIfReady();
}

// ---- grants ----

void StoreManager::GiveReward() {
    Disarm();
    Prefs::SetCash(kRewardCash);
    Cue(&AudioManager::Play_GunPurchased);
    Report(kCoinsMessage);
    Refresh(&StoreManager::GiveReward);
}

void StoreManager::GiveGrenade() {
    Disarm();
    // The argument is an amount to add, as Goods::add says of this same function, so 1 is the gain
    // and not the new total.
    Prefs::SetGrenadeCount(1);
    Cue(&AudioManager::Play_GunPurchased);
    Report(kGrenadeMessage);
    Refresh(&StoreManager::GiveGrenade);
}

void StoreManager::GiveHealthKit() {
    Disarm();
    Prefs::SetHealthCount(1);
    Cue(&AudioManager::Play_GunPurchased);
    Report(kHealthKitMessage);
    Refresh(&StoreManager::GiveHealthKit);
}

void StoreManager::OnRewarded_NoInternet() {
    Report(kNoVideoReadyMessage);
}

void StoreManager::NoReward() {
    Cue(&AudioManager::Play_NoCash);
    Report(kNoVideoMessage);
    if (storeType == StoreType::Gameplay) Initialization();
}

// ---- internals ----

void StoreManager::RefreshData() {
    if (CanvasHandler* handler = canvasHandler.get(); handler != nullptr && handler->topBar) {
        handler->topBar->Initialization();
    }
}

void StoreManager::Report(std::string_view message) {
    if (storeType == StoreType::Gameplay) {
        const HudMenuManager* hud = hudMenus.get();
        InfoDialoge* info = hud != nullptr ? hud->infoMenu.get() : nullptr;
        // The message is dropped when there is no information popup; a grant has already stored
        // its reward by this point.
        if (info == nullptr) return;
        info->gameObject().SetActive(true);
        info->ShowInformation(std::string(message));
        return;
    }
    CanvasHandler* handler = canvasHandler.get();
    if (handler == nullptr) return;
    handler->ShowSubMenu(SubMenuNames::INFO_POPUP);
    if (InfoDialoge* info = handler->infoPanel.get()) info->ShowInformation(std::string(message));
}

// The grant pointer serves as a tag for what was paid. In the menus, cash redraws the top bar and
// an item redraws the armory counts.
void StoreManager::Refresh(Grant grant) {
    if (storeType == StoreType::Gameplay) {
        RefreshGameplay(grant);
    } else if (grant == &StoreManager::GiveReward) {
        RefreshData();
    } else {
        RefreshArmoryCounts();
    }
}

void StoreManager::RefreshGameplay(Grant grant) {
    const HudMenuManager* hud = hudMenus.get();
    auto* grenades = HudStore<GrenadeStore>(hud, &HudMenuManager::grenadeStoreMenu);
    auto* healthKits = HudStore<HealthStore>(hud, &HudMenuManager::healthKitStoreMenu);
    if (grant == &StoreManager::GiveReward) {
        // Initialization just writes the cash label and leaves the time scale alone, so calling it
        // on a closed store does not pause the game.
        if (grenades != nullptr) grenades->Initialization();
        if (healthKits != nullptr) healthKits->Initialization();
    } else if (grant == &StoreManager::GiveGrenade) {
        if (grenades != nullptr) grenades->InitializeGrenades();
    } else if (healthKits != nullptr) {
        healthKits->InitializeHealthKit();
    }
    Initialization();
}

void StoreManager::RefreshArmoryCounts() const {
    const CanvasHandler* handler = canvasHandler.get();
    GameObject* armory = handler != nullptr ? handler->gearSelection.get() : nullptr;
    // Nothing is lost without an armory: the grant stored its item before this runs, and only the
    // redraw is skipped.
    if (armory == nullptr) return;
    if (auto* selection = armory->GetComponent<GearSelection>())
        selection->InitGrenadeAndHealthKit();
}

}  // namespace kage
