/*
 * Plays the store popup against a simulated ad network and checks saved balances, labels, popups
 * and sound cues. The usual path sets a balance, starts the ads, opens the store from the canvas,
 * presses a free-reward button, then ends the video watched or closed early. The press pays
 * nothing by itself: it arms one grant, which the ad manager's earned-reward event pays out. The
 * tests fix how long that grant lives: it survives a closed video, gives way to a later request
 * and is spent by the first payout.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/store/StoreFixture.h"

namespace kage::testing {
namespace {

using Prefs = PlayerPrefsManager;
using FreeReward = void (StoreManager::*)();

TEST_F(StoreTest, OpeningTheStoreShowsTheCashThereAndInTheTopBar) {
    Prefs::SetCash(1234);
    canvas->OnClick_OpenStorePopup();
    EXPECT_EQ(store->totalCashText->text, "1234");
    EXPECT_EQ(topBarCash->text, "1234");
}

struct GrantCase {
    const char* name;
    FreeReward button;
    int cash, grenades, healthKits;  // added by one watched video
    const char* message;
    // Has to be "topBar" or "grenades" to pick those labels; every other string falls through to
    // the health kit label.
    const char* redrawn;  // the label that shows the new amount
    const char* shows;
};

void PrintTo(const GrantCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreGrantTest : public StoreTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(StoreGrantTest, AWatchedVideoPaysTheArmedRewardOnceAndSaysSo) {
    const GrantCase& c = GetParam();
    // Three different starting amounts let one body serve all cases. For coins, cash must reach
    // 1234 + 500 = 1734 while grenades stay at 4 and health kits at 7, so a reward paid into the
    // wrong balance fails.
    Prefs::SetCash(1234);
    Prefs::SetGrenadeCount(4);
    Prefs::SetHealthCount(7);
    AdsManager& ads = StartAds();
    canvas->OnClick_OpenStorePopup();
    // Cleared after the store has opened, so the count below covers only the press and the payout.
    SoundLog::Clear();

    ((*store).*c.button)();
    ASSERT_TRUE(AdSdk::WatchRewarded());

    EXPECT_EQ(Prefs::GetCash(), 1234 + c.cash);
    EXPECT_EQ(Prefs::GetGrenadeCount(), 4 + c.grenades);
    EXPECT_EQ(Prefs::GetHealthCountCount(), 7 + c.healthKits);
    EXPECT_EQ(Cues(kPurchased), 1);
    EXPECT_TRUE(Open(SubMenuNames::INFO_POPUP));
    EXPECT_FALSE(Open(SubMenuNames::STORE));
    EXPECT_EQ(InfoMessage(), c.message);
    // Copied into a std::string because == on two const char pointers would compare addresses, not
    // letters.
    const std::string redrawn = c.redrawn;
    const Ref<Text>& label = redrawn == "topBar"     ? topBarCash
                             : redrawn == "grenades" ? armoryGrenades
                                                     : armoryHealthKits;
    EXPECT_EQ(label->text, c.shows);

    // Raised directly on the manager, without a video. The first payout has spent the grant, so
    // cash must stay at 1734 in the coins case and not reach 2234.
    ads.OnUserEarnedRewardEvent.Invoke();  // a second report of the same video
    EXPECT_EQ(Prefs::GetCash(), 1234 + c.cash);
    EXPECT_EQ(Prefs::GetGrenadeCount(), 4 + c.grenades);
    EXPECT_EQ(Prefs::GetHealthCountCount(), 7 + c.healthKits);
}

INSTANTIATE_TEST_SUITE_P(
    FreeRewards, StoreGrantTest,
    ::testing::Values(GrantCase{"coins", &StoreManager::OnClick_GetFreeCoins, 500, 0, 0,
                                "You received coins 500 cash", "topBar", "1734"},
                      GrantCase{"grenade", &StoreManager::OnClick_GetFreeGrenade, 0, 1, 0,
                                "You Collected One Grenade", "grenades", "5"},
                      GrantCase{"healthKit", &StoreManager::OnClick_GetFreeHealthKit, 0, 0, 1,
                                "You Collected One HealthKit", "healthKits", "8"}));

// Closing the first video leaves the coin grant armed, and the grenade press replaces it. Cash
// therefore stays at 300 instead of becoming 800, and one grenade is paid.
TEST_F(StoreTest, OnlyTheRewardAskedForLastIsPaid) {
    Prefs::SetCash(300);
    StartAds();
    canvas->OnClick_OpenStorePopup();
    store->OnClick_GetFreeCoins();
    ASSERT_TRUE(AdSdk::CloseFullscreenAd());
    // The second press needs a video too, so the network gets its full load time first.
    Seconds(AdSdk::settings().loadSeconds);

    store->OnClick_GetFreeGrenade();
    ASSERT_TRUE(AdSdk::WatchRewarded());

    EXPECT_EQ(Prefs::GetCash(), 300);
    EXPECT_EQ(Prefs::GetGrenadeCount(), 1);
    EXPECT_EQ(InfoMessage(), "You Collected One Grenade");
}

struct NothingCase {
    const char* name;
    // When false, StartAds is skipped and the button is pressed without an ad manager.
    bool adManager;
    bool closedEarly;  // the player closes the video before its reward
};

void PrintTo(const NothingCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreNothingPaidTest : public StoreTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(StoreNothingPaidTest, NothingIsPaidAndNothingShown) {
    const NothingCase& c = GetParam();
    Prefs::SetCash(100);
    if (c.adManager) StartAds();
    canvas->OnClick_OpenStorePopup();
    SoundLog::Clear();

    store->OnClick_GetFreeCoins();
    if (c.closedEarly) {
        ASSERT_TRUE(AdSdk::CloseFullscreenAd());
    }

    EXPECT_EQ(Prefs::GetCash(), 100);
    EXPECT_TRUE(Open(SubMenuNames::STORE));
    EXPECT_FALSE(Open(SubMenuNames::INFO_POPUP));
    // The press still makes its click sound even though nothing comes of it.
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Cues(kPurchased) + Cues(kNoCash), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreNothingPaidTest,
                         ::testing::Values(NothingCase{"closedEarly", true, true},
                                           NothingCase{"noAdManager", false, false}));

// The event raised by hand acts as a reward report that arrives after the video was closed. The
// profile starts without cash, so the 500 at the end comes from the coin grant alone.
TEST_F(StoreTest, AVideoClosedEarlyLeavesTheGrantArmed) {
    AdsManager& ads = StartAds();
    canvas->OnClick_OpenStorePopup();
    store->OnClick_GetFreeCoins();
    ASSERT_TRUE(AdSdk::CloseFullscreenAd());

    ads.OnUserEarnedRewardEvent.Invoke();
    EXPECT_EQ(Prefs::GetCash(), 500);
}

TEST_F(StoreTest, WithNoVideoReadyNothingIsPaidAndThePlayerIsToldSo) {
    Prefs::SetCash(100);
    // Set before the ads start, so the press finds no rewarded video.
    AdSdk::SetReady(AdFormat::Rewarded, false);
    StartAds();
    // The simulated network is shared by the whole run: give the next test its usual fill.
    struct RestoreFill {
        ~RestoreFill() {
            AdSdk::SetReady(AdFormat::Rewarded,
                            AdSdk::settings().fill[static_cast<size_t>(AdFormat::Rewarded)]);
        }
    } restore;
    canvas->OnClick_OpenStorePopup();
    SoundLog::Clear();

    store->OnClick_GetFreeCoins();

    EXPECT_EQ(Prefs::GetCash(), 100);
    EXPECT_TRUE(Open(SubMenuNames::INFO_POPUP));
    EXPECT_FALSE(Open(SubMenuNames::STORE));
    EXPECT_EQ(InfoMessage(), "No video available right now. Try again later.");
    EXPECT_EQ(Cues(kPurchased) + Cues(kNoCash), 0);
}

// Calls the handler directly. Its message differs from the one for a press with no video ready,
// and it plays the no-cash cue, which that press must not.
TEST_F(StoreTest, NoRewardTellsThePlayerThatNoVideoWasFound) {
    canvas->OnClick_OpenStorePopup();
    store->NoReward();
    EXPECT_EQ(Cues(kNoCash), 1);
    EXPECT_TRUE(Open(SubMenuNames::INFO_POPUP));
    EXPECT_EQ(InfoMessage(), "No video found! Try again later.");
}

}  // namespace
}  // namespace kage::testing
