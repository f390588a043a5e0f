/*
 * Checks that CheckEquiped() redraws the equipped markers of the shown kind and no other row.
 * Stale markers are planted first, so a skipped redraw can be seen.
 */
#include <gtest/gtest.h>

#include "game/armory/SelectedArmor.h"
#include "tests/game/armory/GearFixture.h"

namespace kage::testing {
namespace {

using Kind = SelectedWeaponType;

TEST_F(GearTest, TheMarkersShowTheShownKindsEquippedSlotOnlyAndLeaveOtherRowsAsTheyWere) {
    Category(Kind::Bow).setEquipped(4);
    Category(Kind::Club).setEquipped(2);
    markers[Index(Kind::Bow)][1]->SetActive(true);  // a stale marker from before
    markers[Index(Kind::Club)][3]->SetActive(true);
    Open();
    ASSERT_TRUE(Tab(Kind::Bow));
    EXPECT_EQ(Markers(Kind::Bow), std::vector<int>{1});  // tabs do not redraw a row

    armor->CheckEquiped();

    EXPECT_EQ(Markers(Kind::Bow), std::vector<int>{4});
    // The club row keeps its planted marker 3 although slot 2 is equipped, because the bow is the
    // kind on show.
    EXPECT_EQ(Markers(Kind::Club), std::vector<int>{3});
    EXPECT_EQ(Markers(Kind::Axe), std::vector<int>{0});
}

}  // namespace
}  // namespace kage::testing
