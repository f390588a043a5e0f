/*
 * Buys grenade packs through the menu scene's popup and checks the stored count, the cash, the
 * message, the sounds and the labels outside the popup. The parameterized test tries packs at
 * their exact price and at one less. Two further tests follow the message's two-second life,
 * including closing the store before it ends, and the pause that a gameplay store holds while
 * open.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "tests/game/store/StoreFixture.h"

namespace kage::testing {
namespace {

using Prefs = PlayerPrefsManager;

// One purchase attempt; `enoughCash` selects the exact price or one less as the starting cash.
struct PackCase {
    void (GrenadeStore::*button)();
    int items;
    int price;
    bool enoughCash;
};

void PrintTo(const PackCase& c, std::ostream* os) {
    *os << c.items << " for " << c.price << (c.enoughCash ? "" : ", one short");
}

class GrenadePackTest : public StoreTest, public ::testing::WithParamInterface<PackCase> {};

TEST_P(GrenadePackTest, CashEqualToThePackPriceBuysItOneLessIsRefused) {
    const PackCase& c = GetParam();
    // For the 250 pack this gives 250, which must end at 0, or 249, which must stay untouched.
    const int cash = c.enoughCash ? c.price : c.price - 1;
    Prefs::SetCash(cash);
    // Starting from 5 shows that a pack is added to the count: two more must give 7, not 2.
    Prefs::SetGrenadeCount(5);
    canvas->OnClick_OpenGrenadePopup();
    // Drops whatever opening the popup played, so the counts below belong to the purchase alone.
    SoundLog::Clear();

    ((*grenades).*c.button)();

    EXPECT_TRUE(MessageShown(*grenades));
    if (c.enoughCash) {
        EXPECT_EQ(Prefs::GetGrenadeCount(), 5 + c.items);
        EXPECT_EQ(Prefs::GetCash(), 0);
        EXPECT_EQ(MessageOf(*grenades), "You purchased " + std::to_string(c.items) + " Grenade");
        EXPECT_EQ(Cues(kPurchased), 1);
        EXPECT_EQ(Cues(kNoCash), 0);
        EXPECT_EQ(grenades->totalCashText->text, "0");
        EXPECT_EQ(topBarCash->text, "0");
        EXPECT_EQ(armoryGrenades->text, std::to_string(5 + c.items));
    } else {
        EXPECT_EQ(Prefs::GetGrenadeCount(), 5);
        EXPECT_EQ(Prefs::GetCash(), cash);
        EXPECT_EQ(MessageOf(*grenades), "You don't have enough cash");
        EXPECT_EQ(Cues(kPurchased), 0);
        EXPECT_EQ(Cues(kNoCash), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Packs, GrenadePackTest,
    ::testing::Values(PackCase{&GrenadeStore::OnClick_BuyOneGrenade, 1, 250, true},
                      PackCase{&GrenadeStore::OnClick_BuyOneGrenade, 1, 250, false},
                      PackCase{&GrenadeStore::OnClick_BuyTwoGrenade, 2, 450, true},
                      PackCase{&GrenadeStore::OnClick_BuyThreeGrenade, 3, 600, true},
                      PackCase{&GrenadeStore::OnClick_BuyThreeGrenade, 3, 600, false}));

TEST_F(StoreTest, TheMessageGoesAfterTwoSecondsAndIsHiddenAgainOnOpening) {
    Prefs::SetCash(1000);
    canvas->OnClick_OpenGrenadePopup();
    grenades->OnClick_BuyOneGrenade();
    // 1.9 and then 2.1 seconds bracket the message's two-second life.
    Seconds(1.9f);
    EXPECT_TRUE(MessageShown(*grenades));
    Seconds(0.2f);
    EXPECT_FALSE(MessageShown(*grenades));

    grenades->OnClick_BuyOneGrenade();
    // The second message is still up when the store closes, so opening must hide it itself. Two
    // purchases at 250 take the cash from 1000 to 500.
    grenades->OnClick_Back();
    EXPECT_FALSE(Popup(SubMenuNames::GRENADE_STORE).activeSelf());
    canvas->OnClick_OpenGrenadePopup();
    EXPECT_FALSE(MessageShown(*grenades));
    EXPECT_EQ(grenades->totalCashText->text, "500");
}

TEST_F(StoreTest, AGameplayStorePausesWhileOpenAndItsMessageRunsOnRealTime) {
    grenades->grenadeStoreType = StoreType::Gameplay;
    Prefs::SetCash(250);
    Time::timeScale = 0.5f;  // something else had slowed the game before
    canvas->OnClick_OpenGrenadePopup();
    EXPECT_EQ(Time::timeScale, 0);

    grenades->OnClick_BuyOneGrenade();
    EXPECT_EQ(Prefs::GetGrenadeCount(), 1);
    Seconds(2.1f);
    EXPECT_FALSE(MessageShown(*grenades)) << "the wait runs while the game is paused";

    grenades->OnClick_Back();
    // Back sets the scale to 1, not to the 0.5 found on opening.
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(Popup(SubMenuNames::GRENADE_STORE).activeSelf());
}

}  // namespace
}  // namespace kage::testing
