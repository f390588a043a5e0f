/*
 * Takes the selection screen through opening, closing, browsing, buying and equipping, and checks
 * the stored preferences along with what is shown. Where a test needs cash or another equipped
 * character, it stores them before opening the screen. Actions then go to the selection directly,
 * without the button toggle.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/game/armory/CharacterSelectionFixture.h"

namespace kage::testing {
namespace {

using Prefs = PlayerPrefsManager;
using Models = std::vector<int>;

TEST_F(CharacterSelectionTest, OpeningShowsTheEquippedCharacterThroughOneFreshCamera) {
    // Owned as well as equipped, so that lock, price tag and purchase button have no reason to
    // show.
    Prefs::SetUnlockCharacter(2, 3);
    Prefs::SetCurrentlySelectedCharacter(2);
    Open();

    EXPECT_EQ(ShownModels(), Models{2});
    EXPECT_EQ(ShownName(), "Aoi");
    EXPECT_EQ(Bars(), (BarReading{0.65f, 0.7f, 0.85f, 0.55f}));
    // The label is filled in even for an owned character; only its tag is hidden.
    EXPECT_EQ(Price(), "3500");
    EXPECT_FALSE(Shown("lockImageOfChar"));
    EXPECT_FALSE(Shown("priceTag"));
    EXPECT_FALSE(Shown("purchaseCharacterButton"));
    EXPECT_FALSE(Shown("equipCharacterButton"));
    EXPECT_TRUE(Shown("equipedCharacterButton"));
    EXPECT_TRUE(Shown("rotHand"));
    EXPECT_TRUE(Debug::Contains("currentCharacterIndex: 2"));

    Frames(1);  // the cameras replaced on the way are destroyed at the end of the frame
    auto cameras = Cameras();
    // An assertion, not an expectation, because the next line reads element 0 and must not run on
    // an empty list.
    ASSERT_EQ(cameras.size(), 1u);
    // Compares addresses: the camera must look at this very transform, not at one in the same
    // place.
    EXPECT_EQ(cameras[0]->targetToLook.get(), &viewPos->transform());
}

TEST_F(CharacterSelectionTest, ClosingDestroysTheCameraAndHidesEveryModel) {
    Open();
    Close();
    Frames(1);
    EXPECT_TRUE(Cameras().empty());
    EXPECT_EQ(ShownModels(), Models{});
}

TEST_F(CharacterSelectionTest, TheFirstVisitAloneWritesTheSaveFile) {
    // Guards the premise: were the flag already on disk, the check after opening would pass
    // without any write.
    ASSERT_FALSE(OnDisk().clickedCharacterSelection);
    Open();
    EXPECT_TRUE(OnDisk().clickedCharacterSelection);

    Close();
    // With the file gone, a write by the second visit would bring it back and be noticed.
    std::filesystem::remove(folder / "GameState.Gd");
    Open();
    EXPECT_FALSE(std::filesystem::exists(folder / "GameState.Gd"))
        << "a later visit writes nothing";
}

TEST_F(CharacterSelectionTest, ACharacterNotOwnedShowsLockPriceAndPurchase) {
    Open();
    selection->OnClick_SelectCharacterByIndex(3);
    EXPECT_EQ(ShownModels(), Models{3});
    EXPECT_TRUE(Shown("lockImageOfChar"));
    EXPECT_TRUE(Shown("priceTag"));
    EXPECT_EQ(Price(), "5000");
    EXPECT_TRUE(Shown("purchaseCharacterButton"));
    EXPECT_FALSE(Shown("equipCharacterButton"));
    EXPECT_FALSE(Shown("equipedCharacterButton"));
}

struct PurchaseCase {
    int cash;
    bool bought;
};

void PrintTo(const PurchaseCase& c, std::ostream* os) {
    *os << "cash " << c.cash;
}

class CharacterPurchaseTest : public CharacterSelectionTest,
                              public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(CharacterPurchaseTest, CashEqualToThePriceBuysWithoutEquippingOneLessOpensTheStore) {
    const auto [cash, bought] = GetParam();
    Prefs::SetCash(cash);
    Open();
    selection->OnClick_SelectCharacterByIndex(2);
    // Drops what opening and browsing logged, so the counts below belong to the purchase alone.
    SoundLog::Clear();

    selection->OnClick_BuyCharacter();

    // With 3500 the character becomes 3 and the cash 3500 - 3500 = 0; with 3499 both stay at 0 and
    // 3499.
    EXPECT_EQ(Prefs::GetUnlockCharacter(2), bought ? 3 : 0);
    EXPECT_EQ(Prefs::GetCash(), bought ? 0 : cash);
    EXPECT_EQ(Prefs::GetCurrentlySelectedCharacter(), 0) << "buying never equips";
    EXPECT_EQ(SoundLog::CountOf(kPurchased), bought ? 1 : 0);
    EXPECT_EQ(SoundLog::CountOf(kNoCash), bought ? 0 : 1);
    EXPECT_EQ(Popup(SubMenuNames::STORE).activeSelf(), !bought);
    EXPECT_EQ(Shown("lockImageOfChar"), !bought);
    EXPECT_EQ(Shown("priceTag"), !bought);
    EXPECT_EQ(Shown("purchaseCharacterButton"), !bought);
    EXPECT_EQ(Shown("equipCharacterButton"), bought);
    EXPECT_FALSE(Shown("equipedCharacterButton"));
    if (bought) {
        EXPECT_EQ(topBarCash->text, "0");
    }
}

// The two rows sit on either side of character 2's price and pin the rule to cash >= price.
INSTANTIATE_TEST_SUITE_P(AtThePrice, CharacterPurchaseTest,
                         ::testing::Values(PurchaseCase{3500, true}, PurchaseCase{3499, false}));

TEST_F(CharacterSelectionTest, EquippingABoughtCharacterShowsTheEquippedButton) {
    // Exactly the price of character 1, so the purchase succeeds and leaves something to equip.
    Prefs::SetCash(2000);
    Open();
    selection->OnClick_SelectCharacterByIndex(1);
    selection->OnClick_BuyCharacter();
    // Read after the purchase, so that only the equip press is measured.
    const int clicks = Clicks();

    selection->OnClick_SelectCharacter();

    EXPECT_EQ(Prefs::GetCurrentlySelectedCharacter(), 1);
    EXPECT_FALSE(Shown("equipCharacterButton"));
    EXPECT_TRUE(Shown("equipedCharacterButton"));
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Prefs::GetUnlockCharacter(0), 3) << "the earlier character stays owned";
}

}  // namespace
}  // namespace kage::testing
