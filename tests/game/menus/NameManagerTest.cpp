/*
 * Drives the name popup through the menu controller and checks its timed opening, the refusal of
 * blank names, and how an accepted name is stored and displayed. Furnish builds the popup's
 * widgets into its slot while the menus load; the tests then open the popup, put text into the
 * field, call SetName and read the outcome from the stored preferences, the top bar and the
 * popup's visibility. Names() looks the component up anew on each call, so the tests hold no
 * reference to it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/menus/NameManager.h"
#include "game/menus/TextTyper.h"
#include "packages/shaping/ArabicShaping.h"
#include "tests/game/menus/ProfilePopupFixture.h"

namespace kage {
namespace {

using S = SubMenuNames;

class NameManagerTest : public testing::ProfilePopupTest {
  protected:
    void SetUp() override {
        ProfilePopupTest::SetUp();
        // The hook has to be in place before LoadMenus, which builds the scene that Furnish fills.
        furnish = [](Scene&, CanvasHandler& canvas) { Furnish(canvas); };
        LoadMenus();
    }

    [[nodiscard]] static NameManager& Names() { return Component<NameManager>(S::NAME_PANEL); }
    [[nodiscard]] static std::string Prompt() { return Names().nameText->textt->text; }
    [[nodiscard]] static std::string Placeholder() {
        return Names().placeholderText->GetComponent<Text>()->text;
    }
    // Only fills the field; nothing is judged or stored until the test calls SetName.
    static void Enter(std::string text) {
        Names().nameInput->GetComponent<InputField>()->SetText(std::move(text));
    }
    // Opened through the controller and left until the field shows.
    static void OpenAndWait() {
        Canvas().ShowSubMenu(S::NAME_PANEL);
        Seconds(2.1f);
    }

  private:
    static void Furnish(CanvasHandler& canvas) {
        GameObject& popup = *canvas.subMenusList[static_cast<size_t>(S::NAME_PANEL)];
        auto& names = popup.AddComponent<NameManager>();
        GameObject& prompt = Child(popup, "nameText");
        auto& typer = prompt.AddComponent<TextTyper>();
        typer.textt = prompt.AddComponent<Text>();
        names.nameText = typer;
        GameObject& input = Child(popup, "nameInput");
        auto& field = input.AddComponent<InputField>();
        field.placeholder = Child(input, "placeholderText");
        field.placeholder->AddComponent<Text>();
        names.nameInput = input;
        // The same object as the field's own placeholder, so Placeholder() reads the text that the
        // field displays.
        names.placeholderText = field.placeholder;
        names.okButton = Child(popup, "okButton");
        names.required = Child(popup, "required", false);
        canvas.namePanel = popup;
    }
};

TEST_F(NameManagerTest, EachOpeningTypesThePromptThenOffersTheField) {
    Canvas().ShowSubMenu(S::NAME_PANEL);
    EXPECT_EQ(Prompt(), "");
    EXPECT_EQ(Placeholder(), "Ninja");
    EXPECT_FALSE(Shown(Names().nameInput));
    EXPECT_FALSE(Shown(Names().okButton));
    EXPECT_FALSE(Shown(Names().required));

    // The first letter is due at 0.6 s, so the checks at 0.55 s and 0.65 s lie on either side of
    // it.
    Seconds(0.55f);  // 0.1 s, then the typewriter's own 0.5 s
    EXPECT_EQ(Prompt(), "");
    Seconds(0.1f);
    EXPECT_EQ(Prompt(), "E");
    Seconds(1.4f);  // just over 2 s after opening
    EXPECT_TRUE(Shown(Names().nameInput));
    EXPECT_TRUE(Shown(Names().okButton));

    // Closed early and opened again, it starts over: nothing of the earlier opening shows early.
    Canvas().OnClick_CloseSubMenu();
    Canvas().ShowSubMenu(S::NAME_PANEL);
    Seconds(1);
    Canvas().OnClick_CloseSubMenu();
    Canvas().ShowSubMenu(S::NAME_PANEL);
    EXPECT_EQ(Prompt(), "");
    // By now 2.5 s have passed since the second opening, so a timer left over from it would
    // already have shown the field. The third opening itself is only 1.5 s old.
    Seconds(1.5f);
    EXPECT_FALSE(Shown(Names().nameInput));
    Seconds(0.6f);
    EXPECT_TRUE(Shown(Names().nameInput));
}

TEST_F(NameManagerTest, AnEmptyOrBlankNameIsRefusedWithAVibrationAndTheWarning) {
    PlayerPrefsManager::SetIsPlayerNameSet(0);
    OpenAndWait();
    // Blank covers more than ASCII spaces: the fourth entry has a tab, the last a no-break space
    // and an ideographic space.
    for (const std::string entered : {"", " ", "    ", " \t ", "\u00A0\u3000 "}) {
        // The round before leaves the warning up, so it is hidden again to prove that this refusal
        // shows it.
        Names().required->SetActive(false);
        const int vibrations = Handheld::vibrations;
        Enter(entered);
        Names().SetName();
        EXPECT_EQ(Handheld::vibrations, vibrations + 1) << '"' << entered << '"';
        EXPECT_TRUE(Shown(Names().required)) << '"' << entered << '"';
        EXPECT_EQ(PlayerPrefsManager::GetPlayerName(), "Ninja");
        EXPECT_EQ(PlayerPrefsManager::GetIsPlayerNameSet(), 0);
        EXPECT_TRUE(Shown(Canvas().namePanel)) << "the popup stays";
    }
}

TEST_F(NameManagerTest, AnyOtherTextIsStoredAsItStands) {
    // Spaces at either end, even a no-break one, must survive: a name is refused for being blank
    // but not trimmed.
    for (const std::string entered : {" Shadow Ninja ", "Kuro\u00A0"}) {
        PlayerPrefsManager::SetIsPlayerNameSet(0);
        OpenAndWait();
        // Put up by hand after opening, so that finding it hidden below is the work of SetName.
        Names().required->SetActive(true);
        const int vibrations = Handheld::vibrations;
        Enter(entered);
        Names().SetName();
        EXPECT_EQ(PlayerPrefsManager::GetPlayerName(), entered);
        EXPECT_EQ(Names().name, entered);
        EXPECT_EQ(PlayerPrefsManager::GetIsPlayerNameSet(), 3);
        EXPECT_EQ(Canvas().topBar->nameText->text, entered);
        EXPECT_FALSE(Names().required->activeSelf());
        EXPECT_FALSE(Shown(Canvas().namePanel));
        EXPECT_EQ(Handheld::vibrations, vibrations);
    }
}

TEST_F(NameManagerTest, AnArabicNameIsStoredAsTypedAndShownShaped) {
    const std::string typed = "نينجا الظل";
    OpenAndWait();
    Enter(typed);
    Names().SetName();
    EXPECT_EQ(PlayerPrefsManager::GetPlayerName(), typed);
    EXPECT_EQ(Canvas().topBar->nameText->text, ShapeArabic(typed));
    // Storing the name closed the popup, so it is opened afresh. The preference keeps the typed
    // letters, and shaping is applied again for the placeholder.
    OpenAndWait();
    EXPECT_EQ(Placeholder(), ShapeArabic(typed));
}

}  // namespace
}  // namespace kage
