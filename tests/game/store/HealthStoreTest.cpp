/*
 * Buys health-kit packs through the menu scene's popup at the exact price or one less, then
 * compares the stored count, cash, message and labels. Unlike the grenade store, a successful
 * purchase here plays no purchase cue, so sound marks only a refusal.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/store/StoreFixture.h"

namespace kage::testing {
namespace {

using Prefs = PlayerPrefsManager;

struct KitCase {
    void (HealthStore::*button)();
    int items;
    int price;
    bool enoughCash;
};

void PrintTo(const KitCase& c, std::ostream* os) {
    *os << c.items << " for " << c.price << (c.enoughCash ? "" : ", one short");
}

class HealthKitPackTest : public StoreTest, public ::testing::WithParamInterface<KitCase> {};

TEST_P(HealthKitPackTest, APurchaseIsToldButSilentARefusalPlaysTheNoCashCue) {
    const KitCase& c = GetParam();
    // For the two-kit pack this is 550, which is spent down to 0, or 549, which is refused and
    // kept.
    const int cash = c.enoughCash ? c.price : c.price - 1;
    Prefs::SetCash(cash);
    // Starting from 2 separates adding from overwriting: three kits must give 5.
    Prefs::SetHealthCount(2);
    canvas->OnClick_OpenHealthKitPopup();
    SoundLog::Clear();

    ((*healthKits).*c.button)();

    EXPECT_TRUE(MessageShown(*healthKits));
    // Stands outside the branches because neither outcome plays this cue; the log was cleared
    // after opening.
    EXPECT_EQ(Cues(kPurchased), 0);
    if (c.enoughCash) {
        EXPECT_EQ(Prefs::GetHealthCountCount(), 2 + c.items);
        EXPECT_EQ(Prefs::GetCash(), 0);
        EXPECT_EQ(MessageOf(*healthKits),
                  "You purchased " + std::to_string(c.items) + " HealthKit");
        EXPECT_EQ(Cues(kNoCash), 0);
        EXPECT_EQ(healthKits->totalCashText->text, "0");
        EXPECT_EQ(topBarCash->text, "0");
        EXPECT_EQ(armoryHealthKits->text, std::to_string(2 + c.items));
    } else {
        EXPECT_EQ(Prefs::GetHealthCountCount(), 2);
        EXPECT_EQ(Prefs::GetCash(), cash);
        EXPECT_EQ(MessageOf(*healthKits), "You don't have enough cash");
        EXPECT_EQ(Cues(kNoCash), 1);
    }
}

// The refusal is tried on the two-kit pack only; each pack is bought once at its exact price.
INSTANTIATE_TEST_SUITE_P(
    Packs, HealthKitPackTest,
    ::testing::Values(KitCase{&HealthStore::OnClick_BuyOneHealthKit, 1, 300, true},
                      KitCase{&HealthStore::OnClick_BuyTwoHealthKit, 2, 550, true},
                      KitCase{&HealthStore::OnClick_BuyTwoHealthKit, 2, 550, false},
                      KitCase{&HealthStore::OnClick_BuyThreeHealthKit, 3, 700, true}));

}  // namespace
}  // namespace kage::testing
