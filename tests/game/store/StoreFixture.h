#pragma once
// The menu scene's three store popups on the menu controller's slots 4, 11 and 12, with the
// top bar, the armory's grenade and health-kit counts, named purchase and no-cash cues, and
// (for the free rewards) the ad manager with the simulated SDK, started as the boot starts it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/SoundLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/armory/GearSelection.h"
#include "game/audio/AudioManager.h"
#include "game/menus/TopBarScript.h"
#include "game/missions/AnalyticsManager.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/store/AdsManager.h"
#include "game/store/GrenadeStore.h"
#include "game/store/HealthStore.h"
#include "game/store/StoreManager.h"
#include "packages/ads/AdSdk.h"
#include "platform/net/FixedReachability.h"
#include "tests/game/MenuTestKit.h"
#include "tests/game/menus/SelectionFixture.h"

namespace kage::testing {

inline constexpr const char* kNoCash = "noCash";
inline constexpr const char* kPurchased = "gunPurchased";

// A grenade or health-kit store on `popup`, with its cash label and message panel.
template <class T>
Ref<T> AddConsumableStore(GameObject& popup) {
    auto& shop = popup.AddComponent<T>();
    shop.totalCashText = popup.CreateChild("totalCashText").AddComponent<Text>();
    GameObject& panel = popup.CreateChild("infoPopup");
    shop.infoPopup = panel;
    shop.infoText = panel.CreateChild("infoText").AddComponent<Text>();
    return shop;
}

class StoreTest : public SelectionTest {
  protected:
    Ref<StoreManager> store;
    Ref<GrenadeStore> grenades;
    Ref<HealthStore> healthKits;
    Ref<Text> topBarCash;
    Ref<Text> armoryGrenades;
    Ref<Text> armoryHealthKits;

    void SetUp() override {
        SelectionTest::SetUp();
        Application::SetReachabilityProvider(std::make_shared<platform::FixedReachability>(
            platform::NetworkReachability::ReachableViaLocalAreaNetwork));
        AudioManager::instance->noCashSound = AudioClip{kNoCash, 0.5f};
        AudioManager::instance->gunPurchasedSound = AudioClip{kPurchased, 0.5f};
        topBarCash = MakeTopBar(*canvas);
        MakeArmoryCounts();
        store = MakeStorePopup();
        grenades = MakeConsumableStore<GrenadeStore>(SubMenuNames::GRENADE_STORE);
        healthKits = MakeConsumableStore<HealthStore>(SubMenuNames::HEALTH_KIT_STORE);
    }

    // The ad manager up, its SDK initialized and every first load answered.
    static AdsManager& StartAds() {
        GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>();
        auto& ads = GameObject::Create("AdsManager").AddComponent<AdsManager>();
        Frames(1);
        ads.InitializeAds();
        Frames(1);
        Seconds(AdSdk::settings().loadSeconds);
        return ads;
    }

    [[nodiscard]] bool Open(SubMenuNames popup) const { return Popup(popup).activeSelf(); }
    [[nodiscard]] static int Cues(const char* clip) { return SoundLog::CountOf(clip); }

    template <class T>
    [[nodiscard]] static std::string MessageOf(const T& consumables) {
        return consumables.infoText->text;
    }
    template <class T>
    [[nodiscard]] static bool MessageShown(const T& consumables) {
        return consumables.infoPopup->activeInHierarchy();
    }

  private:
    // Only the counts: the armory itself stays closed.
    void MakeArmoryCounts() {
        GameObject& armory = Menu(MenuNames::GEAR_SELECTION);
        auto& selection = armory.AddComponent<GearSelection>();
        selection.grenadeCountText = armory.CreateChild("grenadeCountText").AddComponent<Text>();
        selection.healthKitCountText =
            armory.CreateChild("healthKitCountText").AddComponent<Text>();
        armoryGrenades = selection.grenadeCountText;
        armoryHealthKits = selection.healthKitCountText;
        canvas->gearSelection = armory;
    }

    Ref<StoreManager> MakeStorePopup() {
        GameObject& popup = Popup(SubMenuNames::STORE);
        auto& manager = popup.AddComponent<StoreManager>();
        manager.storeType = StoreType::Menu;
        manager.canvasHandler = canvas;
        manager.totalCashText = popup.CreateChild("totalCashText").AddComponent<Text>();
        return manager;
    }

    template <class T>
    Ref<T> MakeConsumableStore(SubMenuNames slot) {
        return AddConsumableStore<T>(Popup(slot));
    }
};

}  // namespace kage::testing
