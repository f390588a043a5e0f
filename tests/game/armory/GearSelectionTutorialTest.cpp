/*
 * Follows the armory's first-visit lesson, which leads the player through club tab, club slot 1,
 * buy, equip and next. At each step the tests compare the controls that can be pressed and the
 * pointers that are up, so a step that frees too much or leaves an old pointer showing fails. The
 * lesson moves on from what the profile holds: a club already bought or equipped skips steps, and
 * too little cash keeps it at buy. The flag usedWeaponSelectionBefore ends it for good and is
 * saved when next is pressed.
 */
#include <gtest/gtest.h>

#include "game/armory/GearSelectionTutorial.h"
#include "tests/game/armory/GearFixture.h"

namespace kage::testing {
namespace {

using Kind = SelectedWeaponType;
using Strings = std::vector<std::string>;
using Prefs = PlayerPrefsManager;

class ArmoryLessonTest : public GearTest {
  protected:
    void SetUp() override {
        GearTest::SetUp();
        // Has to follow the base SetUp, so that the lesson tests start from a new profile whatever
        // the base fixture has put in it.
        FreshSaveFile();
    }

    // Which of the lesson's pointers are up.
    [[nodiscard]] Strings Pointers() const {
        // The pointers are visited in lesson order, so the result has a fixed order and a leftover
        // pointer from an earlier step shows up as an extra name.
        Strings up;
        for (const Ref<GameObject>* pointer :
             {&lesson->clubButtonAnim, &lesson->clubUpgrableAnimation, &lesson->buyButtonAnim,
              &lesson->equipButtonAnim, &lesson->nextButtonAnim}) {
            if ((*pointer)->activeInHierarchy()) up.push_back((*pointer)->name);
        }
        return up;
    }
};

TEST_F(ArmoryLessonTest, AFirstVisitWalksClubTabClubSlotBuyEquipNextHoldingEverythingElse) {
    Prefs::SetCash(300);  // exactly club 1's price
    Open();
    // The names carry the kind's number, and Club is 1: tab_1 is its tab, and slot_1/1 below is
    // slot 1 in its row.
    EXPECT_EQ(Pressable(), Strings{"tab_1"});
    EXPECT_EQ(Pointers(), Strings{"clubButtonAnim"});
    EXPECT_FALSE(axeScroll->enabled());

    ASSERT_TRUE(Tab(Kind::Club));
    EXPECT_EQ(Pressable(), Strings{"slot_1/1"});
    EXPECT_EQ(Pointers(), Strings{"clubUpgrableAnimation"});
    EXPECT_FALSE(clubScroll->enabled());

    ASSERT_TRUE(Slot(Kind::Club, 1));
    EXPECT_EQ(Pressable(), Strings{"buyButton"});
    EXPECT_EQ(Pointers(), Strings{"buyButtonAnim"});

    ASSERT_TRUE(Press(buy));
    // The price of 300 uses up the whole balance, and the lesson goes on to equip in the same
    // press, with no frame in between.
    EXPECT_EQ(Prefs::GetCash(), 0);
    EXPECT_EQ(Pressable(), Strings{"equipButton"});
    EXPECT_EQ(Pointers(), Strings{"equipButtonAnim"});

    ASSERT_TRUE(Press(equip));
    EXPECT_EQ(Prefs::GetCurrentlySelectedClub(), 1);
    EXPECT_EQ(Pressable(), Strings{"nextButton"});
    EXPECT_EQ(Pointers(), Strings{"nextButtonAnim"});
    EXPECT_FALSE(OnDisk().usedWeaponSelectionBefore);  // leaving earlier starts it again

    ASSERT_TRUE(Press(next));
    EXPECT_EQ(canvas->currentMenuName, MenuNames::MODE_SELECTION);  // Next still navigates
    // Read from the stored file, not from the profile in memory, so this also proves that the flag
    // was saved.
    EXPECT_TRUE(OnDisk().usedWeaponSelectionBefore);
    EXPECT_TRUE(Pointers().empty());
    EXPECT_TRUE(axeScroll->enabled());
    EXPECT_TRUE(clubScroll->enabled());

    Leave();  // back on the armory: nothing held any more
    EXPECT_EQ(Pressable().size(), 1u + kKinds + kWeapons + 1u);  // back, tabs, the axe row, Next
}

TEST_F(ArmoryLessonTest, ShortOfCashAtBuyOpensTheStoreAndTheLessonWaitsThere) {
    // One short of the price of 300, so the first press must fail.
    Prefs::SetCash(299);
    Open();
    ASSERT_TRUE(Tab(Kind::Club));
    ASSERT_TRUE(Slot(Kind::Club, 1));

    ASSERT_TRUE(Press(buy));

    EXPECT_TRUE(Popup(SubMenuNames::STORE).activeSelf());
    EXPECT_EQ(Pointers(), Strings{"buyButtonAnim"});
    EXPECT_TRUE(buy->interactable);
    // Adds 1 to the 299 still held, which makes exactly 300; the second press then buys and the
    // lesson moves to equip.
    Prefs::SetCash(1);
    ASSERT_TRUE(Press(buy));
    EXPECT_EQ(Pointers(), Strings{"equipButtonAnim"});
}

TEST_F(ArmoryLessonTest, ALaterVisitHoldsNothing) {
    // Set before Open, so the armory already finds the flag when it decides whether to hold the
    // controls.
    SaveFile().usedWeaponSelectionBefore = true;
    Open();
    EXPECT_EQ(Pressable().size(), 1u + kKinds + kWeapons + 1u);
    EXPECT_TRUE(Pointers().empty());
    ASSERT_TRUE(Tab(Kind::Club));
    ASSERT_TRUE(Slot(Kind::Club, 1));
    EXPECT_TRUE(Pointers().empty());
}

// What the earlier run left behind, with the one control and the one pointer expected once club 1
// is shown.
struct EarlierRun {
    bool equipped;  // club 1 was equipped too before the run ended
    const char* pressable;
    const char* pointer;
};

class ClubFromAnEarlierRun : public ArmoryLessonTest,
                             public ::testing::WithParamInterface<EarlierRun> {};

// Bought (and maybe equipped) in a run that ended before Next: there is no Buy to press, so
// the lesson goes on from what the profile holds.
TEST_P(ClubFromAnEarlierRun, SkipsTheStepsAlreadyDone) {
    const EarlierRun c = GetParam();
    Category(Kind::Club).setOwned(1, WeaponCategory::kOwned);
    // Index 0 is the starting club, so the case without an equip has club 1 owned but not worn.
    Category(Kind::Club).setEquipped(c.equipped ? 1 : 0);
    Open();
    ASSERT_TRUE(Tab(Kind::Club));  // shows the equipped club, which may be club 1 itself
    // With club 1 equipped the tab alone must bring the lesson to next, so the slot is pressed
    // just in the other case.
    if (!c.equipped) {
        ASSERT_TRUE(Slot(Kind::Club, 1));
    }
    EXPECT_EQ(Pressable(), Strings{c.pressable});
    EXPECT_EQ(Pointers(), Strings{c.pointer});
}

INSTANTIATE_TEST_SUITE_P(BoughtOrAlsoEquipped, ClubFromAnEarlierRun,
                         ::testing::Values(EarlierRun{false, "equipButton", "equipButtonAnim"},
                                           EarlierRun{true, "nextButton", "nextButtonAnim"}),
                         [](const auto& info) {
                             // The two cases differ in this flag, so it is enough to give them
                             // distinct names.
                             return info.param.equipped ? "BoughtAndEquipped" : "Bought";
                         });

}  // namespace
}  // namespace kage::testing
