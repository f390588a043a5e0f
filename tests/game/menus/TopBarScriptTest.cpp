/*
 * Checks that the top bar of the menus shows the level, name and cash of the stored profile. The
 * bar copies the profile into its labels when it is loaded, activated or told to initialize, so
 * the tests change the profile first and then trigger one of these. Names in Arabic script are
 * shaped on their way to the label.
 */
#include <gtest/gtest.h>

#include <string>

#include "packages/shaping/ArabicShaping.h"
#include "tests/game/menus/CanvasHandlerFixture.h"

namespace kage {
namespace {

using TopBarScriptTest = testing::MenuTest;

TEST_F(TopBarScriptTest, TheTopBarShowsNameCashAndLevelFromTheProfile) {
    struct Case {
        int level;
        const char* shown;
    };
    for (const Case c : {Case{0, "Level 0"}, Case{3, "Level 3"}, Case{12, "Level 12"}}) {
        PlayerPrefsManager::SetCurrentPlayerLevel(c.level);
        // Loaded anew for each level, since a bar already on screen would keep the old text.
        LoadMenus();
        EXPECT_EQ(Canvas().topBar->levelText->text, c.shown);
    }
    EXPECT_EQ(Canvas().topBar->nameText->text, "Ninja");
    EXPECT_EQ(Canvas().topBar->cashText->text, "0");
}

TEST_F(TopBarScriptTest, TheTopBarRedrawsWhenAskedAndWhenShownAgain) {
    LoadMenus();
    TopBarScript& bar = *Canvas().topBar;
    PlayerPrefsManager::SetCash(250);
    PlayerPrefsManager::SetPlayerName("Kuro");
    EXPECT_EQ(bar.cashText->text, "0") << "nothing redraws by itself";
    bar.Initialization();
    EXPECT_EQ(bar.cashText->text, "250");
    EXPECT_EQ(bar.nameText->text, "Kuro");

    PlayerPrefsManager::SetCash(50);
    bar.gameObject().SetActive(false);
    bar.gameObject().SetActive(true);
    // SetCash adds to the balance: 250 + 50 = 300.
    EXPECT_EQ(bar.cashText->text, "300");
}

// A typed Arabic-script name shows joined and in reading order; other names as typed.
TEST_F(TopBarScriptTest, AnArabicScriptNameIsShapedForTheBar) {
    LoadMenus();
    TopBarScript& bar = *Canvas().topBar;
    // Neither name holds Arabic letters, so shaping must pass both through unchanged.
    for (const std::string name : {"Kuro 42", "忍者"}) {
        PlayerPrefsManager::SetPlayerName(name);
        bar.Initialization();
        EXPECT_EQ(bar.nameText->text, name);
    }
    PlayerPrefsManager::SetPlayerName("نينجا الظل");
    bar.Initialization();
    EXPECT_EQ(bar.nameText->text, ShapeArabic("نينجا الظل"));
    EXPECT_EQ(PlayerPrefsManager::GetPlayerName(), "نينجا الظل")
        << "the stored name stays as typed";
}

}  // namespace
}  // namespace kage
