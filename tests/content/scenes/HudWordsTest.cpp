// A mission's HUD in a language other than English: every panel shown at once, its fixed words
// are the language's own (a table of labels across the briefing, controls, pause, results,
// stores and lessons), and no label of the canvas shows an English word that the language
// database says otherwise.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/gameplay/GameplayScene.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageDatabase.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/TextCase.h"
#include "game/profile/PlayMode.h"
#include "game/profile/PlayerPrefsManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

using Prefs = PlayerPrefsManager;

// The HUD is checked from two sides after the fixture has loaded a mission in the parameter's
// language and activated the whole canvas. One test starts from a table of these rows, finds each
// label by the end of its path and compares its text with the translation. The other starts from
// the canvas, collects its Text components and looks each one up in a set of English words built
// from the database. The table catches a wrong translation, the sweep catches labels that the
// table does not name.
struct ShownLabel {
    const char* path;      // a suffix of the label's path on the canvas
    const char* authored;  // what the scene builder wrote on it
};

// Each path needs enough parent names to single out its label, since the first match is taken:
// "label" alone would fit many buttons. The authored text has to match a database word once
// lower-cased, so a changed wording in the scene must be changed here too.
constexpr ShownLabel kLabels[] = {
    {"campaignObjectiveMenu/window/header/titleText", "MISSION"},
    {"campaignObjectiveMenu/window/hintCaption", "Hint"},
    {"zombieObjectiveMenu/window/objectiveZobieText",
     "Survive the night: defeat the hordes of the undead until dawn."},
    {"EquipWeapon_UnArmed/label", "1 FIST"},
    {"EquipWeapon_Bow/label", "7 BOW"},
    {"jumpButton/label", "JUMP"},
    {"autoLockOnButton/label", "LOCK"},
    {"bowZoomButton/label", "AIM"},
    {"actionButton/label", "ACTION"},
    {"swimControl/setText", "SWIMMING"},
    {"gamePauseMenu/window/header/titleText", "PAUSED"},
    {"gamePauseMenu/window/OnClick_ResumeGame/label", "RESUME"},
    {"collectRewardMenu/window/rewardCaption", "Mission reward"},
    {"lvlCompleteTotalCashTextRow/captionText", "Total cash"},
    {"victoryMenu/window/homeButton/label", "HOME"},
    {"victoryTutorialMenu/window/messageText",
     "You have learned the ways of the shadow. The mountain path waits."},
    {"resultDefendBaseMenu/window/resultDefendBaseEnemyKilledText", "No intruder reached the gate."},
    {"resultZombieMenu/window/resulTotalZombieKilledText", "You survived the night of the undead."},
    {"failedMenu/window/reasonToFailText", "YOU HAVE FALLEN"},
    {"failedMenu/window/resultEnemyKilledTotalCashText", "Rest, choose your weapon and try again."},
    {"failedMenu/window/skipButton/label", "SKIP MISSION"},
    {"skipMenu/window/messageText", "Skip this mission and open the next one?"},
    {"RateUsMenu/window/rateScreen/messageText", "Tell other ninjas with a rating."},
    {"storePopup/window/header/titleText", "Store"},
    {"crouchTutorial/messageText", "Crouch to sneak past the patrol unseen."},
    {"lockOnTutorial/OnClick_PressLockOnButton/label", "LOCK ON"},
};

// Depth first, a parent before its children, and null when nothing matches. The suffix is compared
// as plain characters, not name by name, so it may also begin in the middle of an object's name.
GameObject* FindBelow(GameObject& root, std::string_view suffix) {
    if (root.Path().ends_with(suffix)) return &root;
    for (const auto& child : root.children()) {
        if (GameObject* found = FindBelow(*child, suffix)) return found;
    }
    return nullptr;
}

// Parents first, as a player would meet them opened one inside another.
void ShowAll(GameObject& object) {
    // Each object needs its own switch: activating a parent does not turn on a child that was
    // switched off itself.
    object.SetActive(true);
    for (const auto& child : object.children()) ShowAll(*child);
}

void CollectTexts(GameObject& object, std::vector<const Text*>& texts) {
    if (const Text* text = object.GetComponent<Text>()) texts.push_back(text);
    for (const auto& child : object.children()) CollectTexts(*child, texts);
}

class HudWordsTest : public testing::EngineTest,
                     public ::testing::WithParamInterface<Languages> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterContent();
        // Language, mode and level are stored before LoadScene, so the scene starts with them
        // instead of having to change over.
        Prefs::SetLanguage(static_cast<int>(GetParam()) + 1);  // the profile counts from 1
        Prefs::SetMode(static_cast<int>(PlayMode::StoryOne));
        Prefs::SetCurrentLevelOfStoryOne(6);
        SceneManager::LoadScene(content::kStoryOneSceneName);
        Frames(3);
        canvas_ = GameObject::Find("Canvas");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use canvas_ without checking it.
        ASSERT_NE(canvas_, nullptr);
        ShowAll(*canvas_);
        // Panels that were hidden until now get frames to run in before their texts are read.
        Frames(2);
    }

    // What the label shows for `authored` in the parameter's language.
    static std::string Expected(std::string_view authored) {
        LanguageManager* manager = LanguageManager::instance().get();
        // Labels are expected in upper case even where the scene's text is mixed, as in "Mission
        // reward". Without a manager the result is empty, which a label with text cannot equal.
        return manager ? ToUpperCase(manager->GetMeaning(authored, GetParam())) : "";
    }

    // Whether the database holds `authored` in the parameter's language.
    static bool Translated(std::string_view authored) {
        const std::string key = ToLowerCase(authored);
        for (const Word& word : LanguageDatabase::Shared()->database) {
            if (word.word != key) continue;
            for (const WordTranslation& t : word.wordTranslation) {
                // An empty meaning does not count as a translation, and the search then goes on to
                // later entries.
                if (t.country == GetParam() && !t.meaning.empty()) return true;
            }
        }
        return false;
    }

    // The English texts of the words that read otherwise in the parameter's language: as
    // authored, as the database stores them and upper-cased.
    static std::set<std::string> EnglishOnlyWords() {
        std::set<std::string> english;
        for (const Word& word : LanguageDatabase::Shared()->database) {
            // Null means that the word has no entry for that language. The pointers refer into the
            // shared database, so no text is copied until a word is kept.
            const std::string* inEnglish = nullptr;
            const std::string* inLanguage = nullptr;
            for (const WordTranslation& t : word.wordTranslation) {
                if (t.country == Languages::English) inEnglish = &t.meaning;
                if (t.country == GetParam()) inLanguage = &t.meaning;
            }
            // A word that reads the same in both languages is left out, or a correct label would
            // be reported as English. Upper case is compared so that Store and STORE count as the
            // same.
            if (!inEnglish || !inLanguage || ToUpperCase(*inEnglish) == ToUpperCase(*inLanguage))
                continue;
            // A word stored as hint with the English meaning Hint adds Hint and HINT; the set
            // merges the repeated form.
            english.insert({*inEnglish, ToUpperCase(*inEnglish), ToUpperCase(word.word)});
        }
        return english;
    }

    GameObject* canvas_ = nullptr;
};

TEST_P(HudWordsTest, EveryPanelShowsItsFixedWordsInThePlayersLanguage) {
    for (const ShownLabel& row : kLabels) {
        GameObject* object = FindBelow(*canvas_, row.path);
        ASSERT_NE(object, nullptr) << row.path;
        const Text* label = object->GetComponent<Text>();
        ASSERT_NE(label, nullptr) << row.path;
        EXPECT_TRUE(object->activeInHierarchy()) << row.path;
        // Guards the comparison below: if a lookup handed back the authored text for an unknown
        // word, label and expectation could agree on English.
        EXPECT_TRUE(Translated(row.authored)) << row.authored;
        EXPECT_EQ(label->text, Expected(row.authored)) << row.path;
    }
}

TEST_P(HudWordsTest, NoLabelOfTheCanvasShowsAnEnglishWord) {
    const std::set<std::string> english = EnglishOnlyWords();
    // An empty or nearly empty set would let the loop pass without testing anything; the minimum
    // number of labels below serves the same end.
    ASSERT_GE(english.size(), 200U) << "the database's words";
    std::vector<const Text*> texts;
    CollectTexts(*canvas_, texts);
    ASSERT_GE(texts.size(), 150U) << "every label of the HUD";
    for (const Text* text : texts) {
        // The whole text has to equal an English entry. A longer text that merely contains one is
        // not reported.
        EXPECT_FALSE(english.contains(text->text))
            << text->gameObject().Path() << " shows \"" << text->text << "\"";
    }
}

// Both tests run once per language, six runs in all. English cannot be added: each word would
// equal itself, leaving the set of English-only words empty and failing its minimum size.
INSTANTIATE_TEST_SUITE_P(Languages, HudWordsTest,
                         ::testing::Values(Languages::German, Languages::Japanese,
                                           Languages::Arabic),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace kage
