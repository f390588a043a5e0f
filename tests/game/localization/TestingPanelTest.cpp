/*
 * Wires up a Testing panel by hand and checks that a press looks up the typed word in the language
 * chosen in the dropdown.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/localization/Testing.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace kage {
namespace {

using testing::AddManager;
using testing::EngineTest;
using testing::SmallDatabase;

class TestingPanelTest : public EngineTest {};

TEST_F(TestingPanelTest, LooksUpTheTypedWordInTheChosenLanguage) {
    AddManager(SmallDatabase());
    GameObject& panel = GameObject::Create("Testing");
    auto& button = panel.CreateChild("_getMeaning").AddComponent<Button>();
    auto& word = panel.CreateChild("_word").AddComponent<InputField>();
    auto& meaning = panel.CreateChild("_meaning").AddComponent<Text>();
    auto& languages = panel.CreateChild("_languages").AddComponent<Dropdown>();
    auto& testing = panel.AddComponent<Testing>();
    testing._getMeaning = &button;
    testing._word = &word;
    testing._meaning = &meaning;
    testing._languages = &languages;
    // The test connects the press to the panel itself, since nothing else here does.
    button.onClick.Add([&testing] { testing.OnButtonPress(); });
    // The dropdown options are checked only after a frame has run.
    Frames(1);

    ASSERT_EQ(languages.options.size(), kLanguageCount);
    EXPECT_EQ(languages.options.front(), "Arabic");
    EXPECT_EQ(languages.options.back(), "Urdu");
    word.SetText("Play");
    // Options follow the enum order, so an enum value serves directly as the dropdown index.
    languages.SetValue(static_cast<int>(Languages::German));
    button.Press();
    EXPECT_EQ(meaning.text, "Spielen");
    languages.SetValue(static_cast<int>(Languages::Italian));
    button.Press();
    // With no Italian meaning, the panel shows the lookup's fallback, the lower-cased word.
    EXPECT_EQ(meaning.text, "play");
}

}  // namespace
}  // namespace kage
