/*
 * Changes the language from its popup and checks that labels follow at once, without a scene
 * reload. Furnish() puts labels in three places: the main menu, the language popup and the
 * settings popup, which is hidden during the change. The first two must relabel on the spot, the
 * third when it appears.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizationText.h"
#include "game/menus/LanguageSelectManager.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/game/menus/ProfilePopupFixture.h"

namespace kage {
namespace {

using S = SubMenuNames;

class LanguageSelectManagerTest : public testing::ProfilePopupTest {
  protected:
    void SetUp() override {
        ProfilePopupTest::SetUp();
        PlayerPrefsManager::SetLanguage(4);  // English
        furnish = [](Scene& scene, CanvasHandler& canvas) { Furnish(scene, canvas); };
        // Loaded only after the language and `furnish` are set, since the scene builder calls
        // `furnish` and the labels take the stored language as they wake.
        LoadMenus();
    }

    // Find() passes over inactive objects, so a label on a hidden popup gives "(hidden)" instead
    // of a null access.
    [[nodiscard]] static std::string Shows(const char* name) {
        return GameObject::Find(name) != nullptr
                   ? GameObject::Find(name)->GetComponent<Text>()->text
                   : "(hidden)";
    }
    [[nodiscard]] static LanguageSelectManager& Languages() {
        return Component<LanguageSelectManager>(S::LANGUAGE_POPUP);
    }

  private:
    // The text set here is the source text that translations start from.
    static void Label(GameObject& parent, const char* name, const char* text) {
        GameObject& object = Child(parent, name);
        object.AddComponent<Text>().text = text;
        object.AddComponent<LocalizationText>();
        object.GetComponent<LocalizationText>()->myText = object.GetComponent<Text>();
    }
    static void Furnish(Scene& scene, CanvasHandler& canvas) {
        GameObject::Create("LanguageManager", scene).AddComponent<LanguageManager>().database =
            testing::SmallDatabase();
        GameObject& screen = *canvas.mainMenuScreen;
        Label(screen, "playLabel", "Play");
        GameObject& popup = *canvas.subMenusList[static_cast<size_t>(S::LANGUAGE_POPUP)];
        popup.AddComponent<LanguageSelectManager>();
        Label(popup, "missionLabel", "Mission");
        // Sits on a closed popup, so it misses the change and has to catch up when shown.
        Label(*canvas.subMenusList[static_cast<size_t>(S::SETTING_POPUP)], "hiddenLabel", "Play");
    }
};

TEST_F(LanguageSelectManagerTest, EveryLabelOnScreenRelabelsAtOnceAndThePopupStays) {
    Canvas().OnClick_OpenLanguagePopup();
    EXPECT_EQ(Shows("playLabel"), "PLAY");
    const int clicks = Clicks();

    Languages().SetLanguage(7);  // German

    EXPECT_EQ(PlayerPrefsManager::GetLanguage(), 7);
    EXPECT_EQ(Shows("playLabel"), "SPIELEN");
    EXPECT_EQ(Shows("missionLabel"), "MISSION");
    EXPECT_TRUE(Shown(Canvas().subMenusList[static_cast<size_t>(S::LANGUAGE_POPUP)]));
    EXPECT_EQ(Clicks(), clicks + 1);

    // A label shown later follows the new language when it appears.
    Canvas().OnClick_OpenSettings();
    EXPECT_EQ(Shows("hiddenLabel"), "SPIELEN");
    // German to French works only if the label kept "Play": looking up "SPIELEN" as a source text
    // would not give "JOUER".
    Languages().SetLanguage(6);  // French, from the source text again
    EXPECT_EQ(Shows("playLabel"), "JOUER");
}

}  // namespace
}  // namespace kage
