/*
 * Exercises word lookup, Arabic and Urdu shaping, the rule of a single instance, and the static
 * calls that localize whole lines. Direct lookups name their language, while Localize and
 * LocalizeWithWord take it from the number stored through PlayerPrefsManager, so those tests store
 * one first. A manager comes from AddManager, or from a registered scene where the order of waking
 * matters. What was logged is read back through ErrorLines and Debug::Contains.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/SceneManager.h"
#include "game/localization/LanguageManager.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/shaping/ArabicShaping.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace kage {
namespace {

using testing::AddManager;
using testing::EngineTest;
using testing::ErrorLines;
using testing::SmallDatabase;

class LanguageManagerTest : public EngineTest {};

class LookupOnWake : public Behaviour {
  public:
    // Static because the component is created inside a scene builder, where the test gets no
    // reference to it.
    static inline Ref<LanguageManager> seen;
    void Awake() override { seen = LanguageManager::instance(); }
};

struct LookupRow {
    const char* source;
    Languages language;
    std::string meaning;
};

TEST_F(LanguageManagerTest, LooksUpTheLowerCasedText) {
    LanguageManager& manager = AddManager(SmallDatabase());
    const std::vector<LookupRow> rows = {
        {"Play", Languages::German, "Spielen"},
        {"PLAY", Languages::English, "Play"},         // stored meaning, unchanged
        {"Play", Languages::Italian, "play"},         // no Italian translation
        {"Settings", Languages::German, "settings"},  // no such word
        {"Play ", Languages::German, "play "},        // words match character for character
    };
    // The lower-cased source is both the key and the fallback: "Play" finds "play" and gives
    // "Spielen", while "Settings" finds nothing and comes back as "settings".
    for (const auto& row : rows) {
        EXPECT_EQ(manager.GetMeaning(row.source, row.language), row.meaning) << row.source;
    }
}

TEST_F(LanguageManagerTest, ShapesArabicAndUrduMeaningsOnly) {
    LanguageManager& manager = AddManager(SmallDatabase());
    EXPECT_EQ(manager.GetMeaning("Play", Languages::Arabic), ShapeArabic("العب"));
    EXPECT_EQ(manager.GetMeaning("Play", Languages::Urdu), ShapeArabic("کھیلیں"));
    // Without this check, a ShapeArabic that returned its input unchanged would satisfy the line
    // above.
    EXPECT_NE(manager.GetMeaning("Play", Languages::Urdu), "کھیلیں");
    EXPECT_EQ(manager.GetMeaning("Level 12", Languages::Arabic), ShapeArabic("المستوى 12"));
    // Shaping also turns the ASCII digits of the stored meaning into Arabic-Indic ones.
    EXPECT_NE(manager.GetMeaning("Level 12", Languages::Arabic).find("١٢"), std::string::npos);
    EXPECT_EQ(manager.GetMeaning("Mission", Languages::German), "Mission");
}

TEST_F(LanguageManagerTest, ALaterManagerDestroysItself) {
    LanguageManager& first = AddManager(SmallDatabase(), "First");
    LanguageManager& second = AddManager(SmallDatabase(), "Second");
    // The expected text is built before a frame runs, while the second manager still exists and
    // its handle can be read.
    const std::string expected =
        "[Singelton]Destroying: Second New InstanceID :" + std::to_string(second.handle().index) +
        " Old :" + std::to_string(first.handle().index);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{expected});
    // A Ref turns false once its object is destroyed, which a plain reference could not show.
    Ref<GameObject> secondObject = &second.gameObject();
    Frames(1);
    EXPECT_FALSE(secondObject) << "destroyed at the end of the frame";
    EXPECT_EQ(LanguageManager::instance().get(), &first);
}

TEST_F(LanguageManagerTest, WithoutAManagerTheLookupLogsAndGivesNone) {
    // This lookup is what writes the message checked next, so it has to come first.
    EXPECT_FALSE(LanguageManager::instance());
    EXPECT_TRUE(Debug::Contains(
        "<color=green> The Object  LanguageManager Not Created as Singleton </color>"));
}

// A label earlier in the tree than the manager asks for it before the manager has woken.
TEST_F(LanguageManagerTest, AManagerFoundBeforeItWokeBecomesTheInstanceAndSurvivesSceneLoads) {
    // The builder runs on every load of "Menus", so the second load creates another asker and
    // another manager.
    SceneManager::Register("Menus", [](Scene& scene) {
        GameObject::Create("asker", scene).AddComponent<LookupOnWake>();
        GameObject::Create("LanguageManager", scene).AddComponent<LanguageManager>();
    });
    SceneManager::LoadScene("Menus");
    Frames(2);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Menus");
    const Ref<LanguageManager> found = LanguageManager::instance();
    ASSERT_TRUE(found);
    EXPECT_EQ(LookupOnWake::seen, found);
    // Living in the persistent scene is what lets the manager outlast the second load of "Menus".
    EXPECT_EQ(found->gameObject().scene(), &SceneManager::PersistentScene());
    EXPECT_TRUE(ErrorLines().empty()) << "its own wake-up does not count as a second manager";

    SceneManager::LoadScene("Menus");  // brings a second manager
    Frames(2);
    EXPECT_EQ(LanguageManager::instance(), found);
    ASSERT_EQ(ErrorLines().size(), 1U);
    // rfind with position 0 tests for a prefix; the instance numbers that follow are left out of
    // the comparison.
    EXPECT_EQ(ErrorLines()[0].rfind("[Singelton]Destroying: LanguageManager New InstanceID :", 0),
              0U);
}

// ---- lines that code writes ----

struct LineRow {
    int profileLanguage;  // counted from 1; 0 is none stored
    const char* authored;
    const char* argument;
    std::string shown;
};

TEST_F(LanguageManagerTest, LocalizesLinesThatCodeWritesWithTheirArgument) {
    auto db = SmallDatabase();
    db->database.push_back({"level {0}",
                            {{Languages::German, "Level {0}"},
                             {Languages::Russian, "Уровень {0}"},
                             {Languages::Arabic, "المستوى {0}"}}});
    AddManager(db);
    // Stored numbers are one above the enum value. The template is looked up before the argument
    // goes in: "Level {0}" finds "level {0}", gives "Уровень {0}", and then becomes "Уровень 3".
    // With 17, past the last language, the authored line is kept but its placeholder is still
    // filled.
    const std::vector<LineRow> rows = {
        {7, "Play", "", "Spielen"},  // stored case, not upper-cased
        {13, "Level {0}", "3", "Уровень 3"},
        {1, "Level {0}", "12", ShapeArabic("المستوى 12")},  // the argument's digits are shaped too
        {10, "Play", "", "Play"},                           // no Italian meaning: as authored
        {7, "Settings", "", "Settings"},  // no such word: as authored, not lower-cased
        {0, "Play", "", "Play"},          // no language stored yet
        {17, "Level {0}", "4", "Level 4"},
    };
    for (const auto& row : rows) {
        PlayerPrefsManager::SetLanguage(row.profileLanguage);
        EXPECT_EQ(LanguageManager::Localize(row.authored, row.argument), row.shown)
            << row.authored << " in language " << row.profileLanguage;
    }
}

TEST_F(LanguageManagerTest, ANameFromDataIsTranslatedIntoTheLineAndShapedOnce) {
    auto db = SmallDatabase();
    // Keys are stored in lower case because the lookup lower-cases its text before comparing.
    db->database.push_back(
        {"mission no. {0}",
         {{Languages::German, "MISSION NR. {0}"}, {Languages::Arabic, "المهمة رقم {0}"}}});
    db->database.push_back(
        {"1 - the gate", {{Languages::German, "1 - Das Tor"}, {Languages::Arabic, "1 - البوابة"}}});
    AddManager(db);
    PlayerPrefsManager::SetLanguage(7);
    EXPECT_EQ(LanguageManager::LocalizeWithWord("MISSION NO. {0}", "1 - The Gate"),
              "MISSION NR. 1 - Das Tor");
    // A name with no entry goes into the translated line as authored, keeping its capital U.
    EXPECT_EQ(LanguageManager::LocalizeWithWord("MISSION NO. {0}", "2 - Unknown"),
              "MISSION NR. 2 - Unknown");
    PlayerPrefsManager::SetLanguage(1);
    // The expected value shapes the joined line in one pass; shaping the name beforehand would run
    // it through ShapeArabic twice.
    EXPECT_EQ(LanguageManager::LocalizeWithWord("MISSION NO. {0}", "1 - The Gate"),
              ShapeArabic("المهمة رقم 1 - البوابة"));
}

TEST_F(LanguageManagerTest, WithoutAManagerLinesStayAsAuthoredAndNothingIsLogged) {
    PlayerPrefsManager::SetLanguage(7);
    EXPECT_EQ(LanguageManager::Localize("Level {0}", "5"), "Level 5");
    EXPECT_EQ(LanguageManager::Localize("Play"), "Play");
    // This is part of the message instance() logs when there is no manager, so the static calls
    // must not trigger it.
    EXPECT_FALSE(Debug::Contains("Not Created as Singleton"));
}

}  // namespace
}  // namespace kage
