/*
 * Presses the character buttons through the toggle and checks both effects of a press: the redrawn
 * button sprites and the model, name and bars that follow. Sprites are compared as a whole list,
 * so a stray highlight fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include "tests/game/armory/CharacterSelectionFixture.h"

namespace kage::testing {
namespace {

using Prefs = PlayerPrefsManager;
using Sprites = std::vector<std::string>;
using Models = std::vector<int>;

TEST_F(CharacterSelectionTest, PressingButtonTwoHighlightsItShowsCharacterTwoAndPlaysTwoClicks) {
    Open();
    // Read after opening, so that only the clicks of the press itself are counted.
    const int clicks = Clicks();

    toggle->OnClick_ChangeCharacter(2);

    EXPECT_EQ(ButtonSprites(), (Sprites{"normal_0", "normal_1", "chosen_2", "normal_3"}));
    EXPECT_EQ(ShownModels(), Models{2});
    EXPECT_EQ(ShownName(), "Aoi");
    EXPECT_EQ(Bars(), (BarReading{0.65f, 0.7f, 0.85f, 0.55f}));
    EXPECT_EQ(Clicks(), clicks + 2);
}

TEST_F(CharacterSelectionTest, OpeningPressesButtonZeroButEndsOnTheEquippedCharacter) {
    Prefs::SetUnlockCharacter(3, 3);
    Prefs::SetCurrentlySelectedCharacter(3);
    Open();
    // The highlight stays on button 0 while the stage shows model 3, so the sprites do not tell
    // which character is equipped.
    EXPECT_EQ(ButtonSprites(), (Sprites{"chosen_0", "normal_1", "normal_2", "normal_3"}));
    EXPECT_EQ(ShownModels(), Models{3});
}

struct LookCase {
    int index;
    Sprites after;  // after button 1 was pressed
};

void PrintTo(const LookCase& c, std::ostream* os) {
    *os << "index " << c.index;
}

class CharacterButtonLooksTest : public CharacterSelectionTest,
                                 public ::testing::WithParamInterface<LookCase> {};

TEST_P(CharacterButtonLooksTest, OnlyTheFourButtonsAndTheTwoBlankIndexesRedraw) {
    Open();
    toggle->OnClick_ChangeCharacter(1);
    // Button 1 is highlighted first so that clearing and ignoring look different: 4 and 5 remove
    // the highlight, 6 and -1 leave chosen_1 standing.
    toggle->OnClick_ChangeCharacter(GetParam().index);
    EXPECT_EQ(ButtonSprites(), GetParam().after);
}

const Sprites kOneChosen{"normal_0", "chosen_1", "normal_2", "normal_3"};
const Sprites kNoneChosen{"normal_0", "normal_1", "normal_2", "normal_3"};
INSTANTIATE_TEST_SUITE_P(
    Indexes, CharacterButtonLooksTest,
    ::testing::Values(LookCase{3, {"normal_0", "normal_1", "normal_2", "chosen_3"}},
                      LookCase{4, kNoneChosen}, LookCase{5, kNoneChosen}, LookCase{6, kOneChosen},
                      LookCase{-1, kOneChosen}));

}  // namespace
}  // namespace kage::testing
