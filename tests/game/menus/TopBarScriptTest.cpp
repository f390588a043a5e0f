#include <gtest/gtest.h>

#include <string>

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
    EXPECT_EQ(bar.cashText->text, "300");
}

}  // namespace
}  // namespace kage
