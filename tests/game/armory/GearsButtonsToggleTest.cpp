/*
 * Presses the six weapon tabs of the armory and compares the effects of each press: the lit
 * button, the visible row of gear, the animator's bow flag, the selected kind and the kind
 * HeroWeapon holds. The GearTest fixture builds the screen, and Open() has to run before the first
 * press. Pressing a tab updates HeroWeapon, while opening the screen leaves it alone.
 */
#include <gtest/gtest.h>

#include "game/armory/GearsButtonsToggle.h"
#include "game/armory/HeroWeapon.h"
#include "tests/game/armory/GearFixture.h"

namespace kage::testing {
namespace {

using Kind = SelectedWeaponType;
using Strings = std::vector<std::string>;

// Tabs in an order where each one follows a different lit tab.
constexpr int kTabOrder[] = {5, 2, 0, 4, 1, 3, 5};

TEST_F(GearTest, EachTabLightsOnlyItselfShowsOnlyItsRowAndRaisesTheBowFlagForTheBow) {
    Open();
    for (int k : kTabOrder) {
        SCOPED_TRACE("tab " + std::to_string(k));
        ASSERT_TRUE(Press(tabButtons[static_cast<size_t>(k)]));
        // Every look starts as normal and one is raised to chosen, so a tab left lit by the press
        // before fails the comparison.
        Strings looks(kKinds, kNormal);
        looks[static_cast<size_t>(k)] = kChosen;
        EXPECT_EQ(TabLooks(), looks);
        for (int row = 0; row < kKinds; ++row) {
            EXPECT_EQ(tabs->gearContainers[static_cast<size_t>(row)]->activeSelf(), row == k);
        }
        EXPECT_EQ(heroAnimator->GetBool(GearSelection::kBowParameter),
                  k == static_cast<int>(Kind::Bow));
        EXPECT_EQ(tabs->selectedWeaponType, static_cast<Kind>(k));
        EXPECT_EQ(HeroWeapon::Get(), static_cast<Kind>(k));  // what the menus' hero carries
    }
}

TEST_F(GearTest, OpeningTheArmoryOnItsAxeTabKeepsTheKindTheHeroCarries) {
    HeroWeapon::Set(Kind::Hammer);
    Open();
    EXPECT_EQ(tabs->selectedWeaponType, Kind::Axe);
    EXPECT_EQ(HeroWeapon::Get(), Kind::Hammer);
}

TEST_F(GearTest, ATabOutsideTheSixKindsOnlyClicksAndRedrawsTheShownKind) {
    Open();
    ASSERT_TRUE(Tab(Kind::Mace));
    ASSERT_TRUE(Slot(Kind::Mace, 2));
    SoundLog::Clear();

    // Index 6 is one past the last kind. The log was cleared just above, so both clicks come from
    // this one call.
    tabs->OnClick_ChangeWeaponContainer(6);

    EXPECT_EQ(tabs->selectedWeaponType, Kind::Mace);
    EXPECT_EQ(TabLooks()[Index(Kind::Mace)], kChosen);
    EXPECT_EQ(ShownModels(), Strings{Model(Kind::Mace, 0)});  // the equipped mace again
    EXPECT_EQ(Sounds(), (Strings{kClick, kClick}));
}

}  // namespace
}  // namespace kage::testing
