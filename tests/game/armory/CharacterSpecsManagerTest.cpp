/*
 * Calls the specs component directly, without opening the screen, and compares the four bar fills
 * and the name with expected values.
 */
#include <gtest/gtest.h>

#include "tests/game/armory/CharacterSelectionFixture.h"

namespace kage::testing {
namespace {

struct SpecsCase {
    int gunID;
    BarReading bars;
};

void PrintTo(const SpecsCase& c, std::ostream* os) {
    *os << "character " << c.gunID;
}

class CharacterSpecsTest : public CharacterSelectionTest,
                           public ::testing::WithParamInterface<SpecsCase> {};

TEST_P(CharacterSpecsTest, CharactersOneToFiveShowTheirBarLevels) {
    specs->SetCharacterSpecs(GetParam().gunID);
    EXPECT_EQ(Bars(), GetParam().bars);
}

// Each row lists damage, accuracy, fire rate and stability, in the order Bars() reads them. Row 2
// is the reading the selection tests expect for Aoi.
INSTANTIATE_TEST_SUITE_P(Rows, CharacterSpecsTest,
                         ::testing::Values(SpecsCase{1, {0.5f, 0.65f, 0.7f, 0.75f}},
                                           SpecsCase{2, {0.65f, 0.7f, 0.85f, 0.55f}},
                                           SpecsCase{3, {0.8f, 0.5f, 1.0f, 0.4f}},
                                           SpecsCase{4, {0.65f, 0.7f, 0.9f, 0.65f}},
                                           SpecsCase{5, {0.6f, 0.75f, 0.85f, 0.75f}}));

TEST_F(CharacterSelectionTest, CharacterZeroAndIndexesAboveFiveChangeOnlyTheName) {
    // Character 3 first gives the bars a known reading of 0.8, 0.5, 1.0 and 0.4, so bars left
    // alone can be told from bars reset.
    specs->SetCharacterSpecs(3);
    specs->SetCharacterSpecs(0);
    EXPECT_EQ(ShownName(), "Kuro");
    EXPECT_EQ(Bars(), (BarReading{0.8f, 0.5f, 1.0f, 0.4f}));

    specs->SetCharacterSpecs(6);
    EXPECT_EQ(ShownName(), "Kuro") << "no name for 6";
    EXPECT_EQ(Bars(), (BarReading{0.8f, 0.5f, 1.0f, 0.4f}));
}

}  // namespace
}  // namespace kage::testing
