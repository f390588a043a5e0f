/*
 * Checks how the stores behave inside a gameplay HUD rather than the menu scene. SetUp wires three
 * hidden popups, the information popup and the player controls' count to one another; a test then
 * opens a popup, clicks, and reads labels, stored counts and logged sounds. The free rewards go
 * through the ad manager and arrive when the simulated video has been watched. The remaining tests
 * follow the time scale, which a gameplay store sets to 0 while open and a menu store leaves as it
 * is.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/SoundLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/combat/PlayerUIManager.h"
#include "game/menus/InfoDialoge.h"
#include "game/missions/HudMenuManager.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/store/GrenadeStore.h"
#include "game/store/HealthStore.h"
#include "game/store/StoreManager.h"
#include "tests/game/MenuTestKit.h"
#include "tests/game/store/AdsFixture.h"
#include "tests/game/store/StoreFixture.h"

namespace kage::testing {
namespace {

using Prefs = PlayerPrefsManager;

// The HUD of a gameplay scene with its closed store popups, its information popup and the
// player controls' health-kit count.
class GameplayStoreTest : public AdsTest {
  protected:
    Ref<HudMenuManager> hud;
    Ref<StoreManager> store;
    Ref<GrenadeStore> grenades;
    Ref<HealthStore> healthKits;
    Ref<Text> infoText;
    Ref<Text> controlsHealthKits;

    void SetUp() override {
        AdsTest::SetUp();
        MakeSoundCues("click", "typing");
        // The clips get names of their own so that SoundLog can count purchase and refusal cues
        // separately.
        AudioManager::instance->gunPurchasedSound = AudioClip{kPurchased, 0.5f};
        AudioManager::instance->noCashSound = AudioClip{kNoCash, 0.5f};
        GameObject& hudObject = GameObject::Create("HudMenuManager");
        hud = hudObject.AddComponent<HudMenuManager>();
        GameObject& info = Hidden(hudObject, "infoMenu");
        auto& dialog = info.AddComponent<InfoDialoge>();
        infoText = dialog.infoText = info.CreateChild("infoText").AddComponent<Text>();
        hud->infoMenu = dialog;
        grenades = AddConsumableStore<GrenadeStore>(Hidden(hudObject, "grenadeStoreMenu"));
        // The type is set while the popup is still closed, because opening a store is what freezes
        // the game, and only for the gameplay type.
        grenades->grenadeStoreType = StoreType::Gameplay;
        hud->grenadeStoreMenu = grenades->gameObject();
        healthKits = AddConsumableStore<HealthStore>(Hidden(hudObject, "healthKitStoreMenu"));
        healthKits->healthStoreType = StoreType::Gameplay;
        hud->healthKitStoreMenu = healthKits->gameObject();
        GameObject& popup = Hidden(hudObject, "storeMenu");
        store = popup.AddComponent<StoreManager>();
        store->storeType = StoreType::Gameplay;
        store->hudMenus = hud;
        store->totalCashText = popup.CreateChild("totalCashText").AddComponent<Text>();
        GameObject& controls = GameObject::Create("playerControlsMenu");
        auto& ui = controls.AddComponent<PlayerUIManager>();
        controlsHealthKits = ui.healthKitCountText =
            controls.CreateChild("healthKitCountText").AddComponent<Text>();
    }

    // Activating the object is what opens the store and freezes time; tests close it by
    // deactivating it again.
    void OpenStore() const { store->gameObject().SetActive(true); }
    [[nodiscard]] bool InfoShown() const { return hud->infoMenu->gameObject().activeSelf(); }
};

// One free reward: the button that asks for it, and the message and labels expected once the video
// has been watched. The member pointer lets a single test body press a different button for each
// case.
struct GameplayGrantCase {
    const char* name;
    void (StoreManager::*button)();
    const char* message;
    const char* storesCash;          // both closed consumable stores' cash labels
    const char* controlsHealthKits;  // the player controls' count
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const GameplayGrantCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter, as the fixture already brings in the test base
// class.
class GameplayGrantTest : public GameplayStoreTest,
                          public ::testing::WithParamInterface<GameplayGrantCase> {};

TEST_P(GameplayGrantTest, AWatchedVideoIsToldInTheHudAndRedrawsWhatItPaid) {
    const GameplayGrantCase& c = GetParam();
    // The expected labels build on these values: 100 cash plus 500 free coins gives "600", and 2
    // health kits plus one gives "3".
    Prefs::SetCash(100);
    Prefs::SetHealthCount(2);
    StartAds();
    OpenStore();
    // The label is given the current count by hand, so the coin and grenade cases have a "2" that
    // must stay, while the health-kit case must redraw it.
    controlsHealthKits->text = "2";
    SoundLog::Clear();

    (store.get()->*c.button)();
    // The click alone pays nothing to check yet; the reward follows from the watched video. The
    // assertion ends the test here if no video could be watched.
    ASSERT_TRUE(AdSdk::WatchRewarded());

    EXPECT_TRUE(InfoShown());
    EXPECT_EQ(infoText->text, c.message);
    EXPECT_EQ(SoundLog::CountOf(kPurchased), 1);
    // Compared with the stored cash rather than a fixed number, since only the coin case changes
    // it: 600 there, 100 in the other two.
    EXPECT_EQ(store->totalCashText->text, std::to_string(Prefs::GetCash()));
    EXPECT_EQ(grenades->totalCashText->text, c.storesCash);
    EXPECT_EQ(healthKits->totalCashText->text, c.storesCash);
    EXPECT_EQ(controlsHealthKits->text, c.controlsHealthKits);
    EXPECT_TRUE(store->gameObject().activeSelf()) << "the store stays open under the message";
}

INSTANTIATE_TEST_SUITE_P(
    FreeRewards, GameplayGrantTest,
    ::testing::Values(GameplayGrantCase{"coins", &StoreManager::OnClick_GetFreeCoins,
                                        "You received coins 500 cash", "600", "2"},
                      GameplayGrantCase{"grenade", &StoreManager::OnClick_GetFreeGrenade,
                                        "You Collected One Grenade", "", "2"},
                      GameplayGrantCase{"healthKit", &StoreManager::OnClick_GetFreeHealthKit,
                                        "You Collected One HealthKit", "", "3"}));

TEST_F(GameplayStoreTest, NoVideoFoundIsToldInTheHud) {
    Prefs::SetCash(40);
    OpenStore();
    // Emptied after opening, so the "40" below can come only from NoReward redrawing it.
    store->totalCashText->text.clear();
    store->NoReward();
    EXPECT_EQ(SoundLog::CountOf(kNoCash), 1);
    EXPECT_TRUE(InfoShown());
    EXPECT_EQ(infoText->text, "No video found! Try again later.");
    EXPECT_EQ(store->totalCashText->text, "40");
}

TEST_F(GameplayStoreTest, TheStoreFreezesTheGameAndGivesBackTheTimeScaleItFound) {
    struct Case {
        const char* name;
        float before;  // 0: opened over the pause panel
    };
    // The paused case goes 0, 0, 0: a store that always put back 1 on closing would pass the first
    // case but set a paused game running.
    for (const Case c : {Case{"playing", 1}, Case{"paused", 0}}) {
        Time::timeScale = c.before;
        OpenStore();
        EXPECT_EQ(Time::timeScale, 0) << c.name;
        Seconds(1);
        store->gameObject().SetActive(false);
        EXPECT_EQ(Time::timeScale, c.before) << c.name;
    }
}

TEST_F(GameplayStoreTest, TheMenuStoreLeavesTheTimeScaleAlone) {
    // Changed before opening, since the type decides then whether time is frozen.
    store->storeType = StoreType::Menu;
    OpenStore();
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(GameplayStoreTest, ABoughtHealthKitShowsOnThePlayerControls) {
    // Exactly the price of three kits, so the purchase leaves 0 cash and takes the count from 1 to
    // 4.
    Prefs::SetCash(700);
    Prefs::SetHealthCount(1);
    hud->OpenHealthKitMenu();
    EXPECT_EQ(Time::timeScale, 0);
    healthKits->OnClick_BuyThreeHealthKit();
    EXPECT_EQ(controlsHealthKits->text, "4");
    EXPECT_EQ(healthKits->totalCashText->text, "0");
    healthKits->OnClick_Back();
    EXPECT_EQ(Time::timeScale, 1);
}

}  // namespace
}  // namespace kage::testing
