/*
 * Checks how a LocalizationText component relabels a Text: it captures the caption, looks up its
 * meaning in the stored language and shows the result in upper case. Relabelling happens on
 * activation and on a call to InitLocalizeText, so tests change the stored language and then use
 * one of the two.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/localization/LocalizationText.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/shaping/ArabicShaping.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace kage {
namespace {

using testing::AddManager;
using testing::EngineTest;
using testing::SmallDatabase;

class LocalizationTextTest : public EngineTest {
  protected:
    // A button whose caption is the first child's label, as the scenes build them.
    LocalizationText& Button(const std::string& caption) {
        GameObject& button = GameObject::Create("OnClick_Play");
        // Kept inactive until the caption child exists, since the component reads that child when
        // it is activated.
        button.SetActive(false);
        button.CreateChild("label").AddComponent<Text>().text = caption;
        auto& localized = button.AddComponent<LocalizationText>();
        button.SetActive(true);
        return localized;
    }
    static const std::string& Shown(const LocalizationText& l) { return l.myText->text; }
};

TEST_F(LocalizationTextTest, ShowsTheMeaningInUpperCaseWhenActivated) {
    AddManager(SmallDatabase());
    PlayerPrefsManager::SetLanguage(7);  // German
    LocalizationText& label = Button("Play");
    EXPECT_EQ(Shown(label), "SPIELEN");
    EXPECT_EQ(label.sourceText, "Play");
    EXPECT_EQ(label.currentLanguage, Languages::German);

    // The lookup falls back to "select level", and upper-casing hides that it was lower-cased.
    EXPECT_EQ(Shown(Button("Select Level")), "SELECT LEVEL") << "a word not in the database";
}

TEST_F(LocalizationTextTest, EveryRelabelStartsFromTheCapturedText) {
    AddManager(SmallDatabase());
    PlayerPrefsManager::SetLanguage(15);  // Turkish
    LocalizationText& label = Button("Play");
    EXPECT_EQ(Shown(label), "OYNA");
    PlayerPrefsManager::SetLanguage(6);  // French
    // Looking up the shown "OYNA" would find no entry; "JOUER" appears because the lookup starts
    // from sourceText, still "Play".
    label.InitLocalizeText();
    EXPECT_EQ(Shown(label), "JOUER");
    PlayerPrefsManager::SetLanguage(7);
    label.gameObject().SetActive(false);
    label.gameObject().SetActive(true);
    EXPECT_EQ(Shown(label), "SPIELEN");
    EXPECT_EQ(label.sourceText, "Play");
}

TEST_F(LocalizationTextTest, ALanguageOutsideOneToSixteenKeepsTheLastOne) {
    AddManager(SmallDatabase());
    PlayerPrefsManager::SetLanguage(0);
    LocalizationText& label = Button("Play");
    EXPECT_EQ(label.currentLanguage, Languages::Arabic) << "the initial language";
    EXPECT_EQ(Shown(label), ShapeArabic("العب"));

    // Moves the label off its initial Arabic first, so that keeping the last language can be told
    // apart from going back to the initial one.
    PlayerPrefsManager::SetLanguage(7);
    label.InitLocalizeText();
    for (const int stored : {0, 17, -3}) {
        PlayerPrefsManager::SetLanguage(stored);
        label.InitLocalizeText();
        EXPECT_EQ(label.currentLanguage, Languages::German) << stored;
        EXPECT_EQ(Shown(label), "SPIELEN") << stored;
    }
    PlayerPrefsManager::SetLanguage(16);
    label.InitLocalizeText();
    EXPECT_EQ(Shown(label), ShapeArabic("کھیلیں")) << "16 is Urdu";
}

TEST_F(LocalizationTextTest, WithoutALanguageManagerTheLabelKeepsItsText) {
    PlayerPrefsManager::SetLanguage(7);
    LocalizationText& label = Button("Play");
    // With no manager the caption is not even upper-cased.
    EXPECT_EQ(Shown(label), "Play");
    label.InitLocalizeText();
    EXPECT_EQ(Shown(label), "Play");
}

TEST_F(LocalizationTextTest, AGivenLabelIsUsedInsteadOfTheFirstChild) {
    AddManager(SmallDatabase());
    PlayerPrefsManager::SetLanguage(7);
    GameObject& title = GameObject::Create("missionTitle");
    title.SetActive(false);
    auto& text = title.AddComponent<Text>();
    text.text = "Mission";
    title.CreateChild("other").AddComponent<Text>().text = "Play";
    // Must be set before activation, or the first child's label would be the one captured.
    title.AddComponent<LocalizationText>().myText = &text;
    title.SetActive(true);
    EXPECT_EQ(text.text, "MISSION");
    // The child's "Play" has a German meaning, so it would read "SPIELEN" had it been used.
    EXPECT_EQ(title.transform().GetChild(0).gameObject().GetComponent<Text>()->text, "Play");
}

}  // namespace
}  // namespace kage
