/*
 * Drives the armory's selection screen through tabs, slots and the buy and equip buttons, and
 * checks what the player then sees, hears and owns. Opening shows the equipped weapon, a tab goes
 * back to its kind's equipped weapon, and a slot shows another weapon without equipping it. Buying
 * and equipping are separate steps: a purchase changes cash and ownership, and a later press on
 * equip changes the equipped index and the hero's weapon. Tests prepare ownership and cash before
 * Open, so the screen is built from that state.
 */
#include <gtest/gtest.h>

#include "game/armory/GearSelection.h"
#include "game/armory/HeroWeapon.h"
#include "tests/game/armory/GearFixture.h"

namespace kage::testing {
namespace {

using Kind = SelectedWeaponType;
using Strings = std::vector<std::string>;
using Prefs = PlayerPrefsManager;

// The first visit ends on the Bow tab, so the second one shows that neither the tab nor the bow
// pose is carried over. Axe 2 is made owned and equipped beforehand, which is why its model, its
// name and its price of 1200 are expected instead of those of axe 0.
TEST_F(GearTest, OpensOnTheEquippedAxeWhateverTabWasLeftAndPutsItAllAwayOnLeaving) {
    Category(Kind::Axe).setOwned(2, WeaponCategory::kOwned);
    Category(Kind::Axe).setEquipped(2);
    Prefs::SetGrenadeCount(4);
    Prefs::SetHealthCount(7);
    Open();
    ASSERT_TRUE(Tab(Kind::Bow));
    Leave();
    // A frame runs before the cameras are counted, so their removal may finish after the leave
    // itself.
    Frames(1);
    EXPECT_TRUE(Cameras().empty());
    EXPECT_FALSE(hero->activeSelf());
    EXPECT_TRUE(ShownModels().empty());

    Open();
    EXPECT_EQ(tabs->selectedWeaponType, Kind::Axe);
    EXPECT_EQ(ShownModels(), Strings{Model(Kind::Axe, 2)});
    EXPECT_EQ(ShownName(), Model(Kind::Axe, 2));
    EXPECT_EQ(Price(), "1200");  // written although the tag of an owned weapon is hidden
    EXPECT_EQ(Actions(), Strings{"equipped"});
    EXPECT_EQ(selection->grenadeCountText->text, "4");
    EXPECT_EQ(selection->healthKitCountText->text, "7");
    EXPECT_TRUE(hero->activeSelf());
    EXPECT_TRUE(rotHand->activeSelf());
    EXPECT_FALSE(heroAnimator->GetBool(GearSelection::kBowParameter));
    Frames(1);
    const std::vector<DragMouseOrbit*> cameras = Cameras();
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0]->targetToLook.get(), &viewPos->transform());
}

// One purchase attempt. The cash is given relative to the price, so 0 is the exact amount, 7
// leaves 7 over and -1 is one short.
struct PurchaseCase {
    Kind kind;
    int index;
    int cashOverPrice;  // cash given: the price plus this
    bool bought;
};

class Purchase : public GearTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(Purchase, PaysWhenTheCashCoversThePriceAndOpensTheStoreWhenShort) {
    const PurchaseCase c = GetParam();
    const WeaponCategory& category = Category(c.kind);
    // The price comes from the game data, so the cases need not repeat it. The result is
    // dereferenced unchecked, so a case must name a weapon that has a price.
    const int price = *category.PriceOf(*data, c.index);
    Prefs::SetCash(price + c.cashOverPrice);
    // The bar is set up after the cash changes and before its text is kept, so the short case
    // compares against the text that goes with this balance.
    canvas->topBar->Initialization();
    const std::string barBefore = topBarCash->text;
    Open();
    ASSERT_TRUE(Tab(c.kind));
    ASSERT_TRUE(Slot(c.kind, c.index));
    EXPECT_EQ(Actions(), (Strings{"lock", "price", "buy"}));
    // Drops the sounds made by the tab and the slot, so the lists below hold what the press on buy
    // causes.
    SoundLog::Clear();

    ASSERT_TRUE(Press(buy));

    EXPECT_EQ(category.getEquipped(), 0);  // buying never equips
    if (c.bought) {
        EXPECT_TRUE(category.IsOwned(c.index));
        EXPECT_EQ(Prefs::GetCash(), c.cashOverPrice);
        EXPECT_EQ(topBarCash->text, std::to_string(c.cashOverPrice));
        EXPECT_EQ(Actions(), Strings{"equip"});
        EXPECT_EQ(Sounds(), (Strings{kClick, kPurchaseCue}));
        EXPECT_FALSE(canvas->isSubMenuVisible);
    } else {
        EXPECT_EQ(category.getOwned(c.index), 0);
        // A refused purchase takes nothing: with -1 the balance stays at price - 1.
        EXPECT_EQ(Prefs::GetCash(), price + c.cashOverPrice);
        EXPECT_EQ(Actions(), (Strings{"lock", "price", "buy"}));
        EXPECT_EQ(Sounds(), (Strings{kClick, kNoCashCue, kClick}));  // the store popup clicks too
        EXPECT_TRUE(Popup(SubMenuNames::STORE).activeSelf());
        EXPECT_EQ(topBarCash->text, barBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKindItsOwnPrices, Purchase,
                         ::testing::Values(PurchaseCase{Kind::Axe, 1, 0, true},
                                           PurchaseCase{Kind::Club, 4, 0, true},
                                           PurchaseCase{Kind::Sword, 3, 7, true},
                                           PurchaseCase{Kind::Hammer, 2, -1, false},
                                           PurchaseCase{Kind::Bow, 4, -1, false}),
                         [](const auto& info) {
                             const PurchaseCase& c = info.param;
                             // Test names may hold letters, digits and underscores, so the outcome
                             // is spelled out where a cash of -1 could not be written. Sword 3
                             // becomes kind3_weapon3_bought and hammer 2 becomes
                             // kind4_weapon2_short. Two cases with the same kind, index and
                             // outcome would clash.
                             return "kind" + std::to_string(static_cast<int>(c.kind)) + "_weapon" +
                                    std::to_string(c.index) + (c.bought ? "_bought" : "_short");
                         });

TEST_F(GearTest, EquippingMovesTheRowsMarkerAndLeavesTheOtherKindsAlone) {
    Category(Kind::Sword).setOwned(3, WeaponCategory::kOwned);
    Open();
    ASSERT_TRUE(Tab(Kind::Sword));
    EXPECT_TRUE(
        Markers(Kind::Sword).empty());  // a row is redrawn by an equip in it, not by its tab
    ASSERT_TRUE(Slot(Kind::Sword, 3));
    EXPECT_EQ(Actions(), Strings{"equip"});

    ASSERT_TRUE(Press(equip));

    EXPECT_EQ(Category(Kind::Sword).getEquipped(), 3);
    EXPECT_EQ(HeroWeapon::Get(), Kind::Sword);  // the menus' hero now carries a sword
    EXPECT_EQ(Actions(), Strings{"equipped"});
    EXPECT_EQ(Markers(Kind::Sword), std::vector<int>{3});
    EXPECT_EQ(Markers(Kind::Axe), std::vector<int>{0});  // drawn when the armory opened
    // The five kinds besides Sword must still have index 0 equipped, since each kind keeps its own
    // equipped weapon.
    for (Kind other : {Kind::Axe, Kind::Club, Kind::Mace, Kind::Hammer, Kind::Bow}) {
        EXPECT_EQ(Category(other).getEquipped(), 0);
    }
}

TEST_F(GearTest, ATabShowsItsEquippedWeaponNotTheOneBrowsedLast) {
    Category(Kind::Sword).setOwned(1, WeaponCategory::kOwned);
    Category(Kind::Sword).setEquipped(1);
    Open();
    ASSERT_TRUE(Tab(Kind::Sword));
    // Sword 3 is not owned here; a weapon can be looked at before it is bought.
    ASSERT_TRUE(Slot(Kind::Sword, 3));
    EXPECT_EQ(ShownModels(), Strings{Model(Kind::Sword, 3)});
    // Going to another tab and back makes the sword tab choose its weapon afresh: 3 was browsed
    // last, but 1 is equipped and must return.
    ASSERT_TRUE(Tab(Kind::Mace));
    EXPECT_EQ(ShownModels(), Strings{Model(Kind::Mace, 0)});

    ASSERT_TRUE(Tab(Kind::Sword));

    EXPECT_EQ(ShownModels(), Strings{Model(Kind::Sword, 1)});
    EXPECT_EQ(ShownName(), Model(Kind::Sword, 1));
    EXPECT_EQ(Price(), "800");
    EXPECT_EQ(Actions(), Strings{"equipped"});
}

TEST_F(GearTest, ASlotShowsItsWeaponHighlightsItsSlotAndStartsAFreshCamera) {
    Open();
    // The camera is looked up after a frame has run, and at(0) throws if there is none.
    Frames(1);
    // Held as a Ref, because it turns false once its target is destroyed; a raw pointer could not
    // show that.
    const Ref<DragMouseOrbit> first = Cameras().at(0);
    ASSERT_TRUE(Tab(Kind::Hammer));
    SoundLog::Clear();

    ASSERT_TRUE(Slot(Kind::Hammer, 1));
    Frames(1);

    EXPECT_EQ(ShownModels(), Strings{Model(Kind::Hammer, 1)});
    EXPECT_EQ(Bars(), (std::vector<float>{0.5f, 0.75f, 0.8f, 0.75f}));
    EXPECT_EQ(Price(), "900");
    const WeaponSkinSelector& row = *selection->hammerSkinSelector;
    // Slots count from 0 and these fields from one, so slot 1 is skinTwo.
    EXPECT_EQ(row.skinTwo->sprite, kChosen);
    for (const Ref<Image>* other : {&row.skinOne, &row.skinThree, &row.skinFour, &row.skinFive}) {
        EXPECT_EQ((*other)->sprite, kNormal);
    }
    EXPECT_EQ(Sounds(), Strings{kClick});
    const std::vector<DragMouseOrbit*> cameras = Cameras();
    EXPECT_EQ(cameras.size(), 1u);
    EXPECT_FALSE(first);  // the old one is gone, the new one starts at the template's pose
}

}  // namespace
}  // namespace kage::testing
