// The shipped asset, and what the game does when its asset is missing or damaged.
#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/app/PlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageDatabaseAsset.h"
#include "game/localization/LocalizationText.h"
#include "game/localization/TextCase.h"
#include "game/profile/PlayerPrefsManager.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/platform/TempFolder.h"

namespace kage {
namespace {

using testing::AddManager;
using testing::EngineTest;
using testing::ErrorLines;

// Returns what a label shows after it has been switched on with the given text. The object stays
// inactive while it is built, so LocalizationText already has its `myText` and the authored text
// when activation runs it.
std::string ShownAfterActivation(const std::string& authored) {
    GameObject& label = GameObject::Create("label");
    label.SetActive(false);
    auto& text = label.AddComponent<Text>();
    text.text = authored;
    label.AddComponent<LocalizationText>().myText = &text;
    label.SetActive(true);
    return text.text;
}

// Points the content folder elsewhere for one test.
class AssetLoadingTest : public EngineTest {
  protected:
    void UseContent(const std::filesystem::path& root) { Resources::SetContentRoot(root); }
    // The content root is global state and would otherwise still point at the test's temporary
    // folder in later tests.
    void TearDown() override {
        Resources::SetContentRoot(shipped_);
        EngineTest::TearDown();
    }

  private:
    // Initialised when the fixture is constructed, before a test body can call UseContent, so it
    // holds the root that was in force.
    std::filesystem::path shipped_ = Resources::ContentRoot();
};

// One way in which the asset can be unusable, with the name that appears in the test's name.
struct BrokenAsset {
    const char* name;
    const char* text;  // nullptr: no file at all
};
// GoogleTest finds this function by its argument's namespace and prints the name in failure
// messages; without it the struct would be shown as raw bytes.
void PrintTo(const BrokenAsset& asset, std::ostream* out) {
    *out << asset.name;
}

class BrokenAssetTest : public AssetLoadingTest,
                        public ::testing::WithParamInterface<BrokenAsset> {};

// Whatever is wrong with the file, labels keep the authored text unchanged, even its case, and the
// game keeps running.
TEST_P(BrokenAssetTest, GivesOneErrorLineAndLabelsKeepTheirText) {
    platform::test::TempFolder content;
    if (GetParam().text != nullptr) {
        std::filesystem::create_directories(content / "Resources/LanguageDB");
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before anything loads it.
        std::ofstream(content / "Resources/LanguageDB/LanguageDatabase.json") << GetParam().text;
    }
    UseContent(content.path());
    AddManager(nullptr);
    PlayerPrefsManager::SetLanguage(7);
    EXPECT_EQ(ShownAfterActivation("Play"), "Play");
    // The second label looks up again, yet a single error line is expected: the failure is
    // reported once and not per lookup.
    EXPECT_EQ(ShownAfterActivation("Settings"), "Settings");
    EXPECT_EQ(ErrorLines().size(), 1U);
    Frames(2);  // the game goes on
}

// The last argument turns each case's name into a test suffix, for which GoogleTest accepts
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Assets, BrokenAssetTest,
    ::testing::Values(BrokenAsset{"Missing", nullptr}, BrokenAsset{"NotJson", "{\"database\": ["},
                      BrokenAsset{"WrongShape", R"({"database": [1], "data": []})"}),
    [](const auto& info) { return std::string(info.param.name); });

// An object without lists is valid, unlike the broken assets above. The lookup finds no
// translation, but the label still goes through the normal path and comes out in capitals, with a
// log message in place of an error line.
TEST_F(AssetLoadingTest, AnAssetWithoutListsIsAnEmptyDatabase) {
    platform::test::TempFolder content;
    std::filesystem::create_directories(content / "Resources/LanguageDB");
    std::ofstream(content / "Resources/LanguageDB/LanguageDatabase.json") << "{}";
    UseContent(content.path());
    AddManager(nullptr);
    PlayerPrefsManager::SetLanguage(7);
    EXPECT_EQ(ShownAfterActivation("Play"), "PLAY");
    EXPECT_TRUE(Debug::Contains("data is Null"));
    EXPECT_TRUE(ErrorLines().empty());
}

// ---- the shipped asset ----

LanguageDatabase Shipped() {
    const auto asset = Resources::Load(LanguageDatabase::kResourcePath);
    // ASSERT macros need a function that returns void, so this helper records failures with EXPECT
    // and carries on with an empty value. A caller then fails on its own checks instead of reading
    // a result that does not exist.
    EXPECT_TRUE(asset.has_value());
    auto read = LanguageDatabaseAsset::Read(asset.value_or(nlohmann::json{}));
    // The message is evaluated only when the check fails, so error() is not called on a successful
    // read.
    EXPECT_TRUE(read) << read.error();
    return read ? read.value().database : LanguageDatabase{};
}

// Tells whether the text holds at least one code point from `first` to `last`, both included. An
// empty text gives false.
bool HasCodePointIn(const std::string& utf8, char32_t first, char32_t last) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    // UnicodeString is indexed in UTF-16 units, so moveIndex32 steps by whole code points: a
    // character above U+FFFF takes two units and is still visited once.
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const auto c = static_cast<char32_t>(text.char32At(i));
        if (c >= first && c <= last) return true;
    }
    return false;
}

TEST(ShippedDatabaseTest, HoldsEveryLabelInSixteenLanguages) {
    const LanguageDatabase db = Shipped();
    EXPECT_GE(db.database.size(), 60U);
    EXPECT_EQ(db.data.size(), db.database.size());
    // The counter equals the list size, so no word is left waiting for translation.
    EXPECT_EQ(db.successfullDownloaded, static_cast<int>(db.data.size())) << "fully filled";
    std::set<std::string> words;
    for (size_t i = 0; i < db.database.size(); ++i) {
        const Word& w = db.database[i];
        EXPECT_EQ(db.data[i].word, w.word) << "the lists are aligned";
        EXPECT_EQ(ToLowerCase(w.word), w.word) << "only lower-case words are found";
        // insert() reports false in `second` for a word that is already in the set, which reveals
        // duplicates.
        EXPECT_TRUE(words.insert(w.word).second) << "twice: " << w.word;
        // This has to stop the test, because the loop below indexes up to kLanguageCount.
        ASSERT_EQ(w.wordTranslation.size(), kLanguageCount) << w.word;
        for (size_t l = 0; l < kLanguageCount; ++l) {
            // Each translation sits at the index equal to its language's enum value; the script
            // test below relies on this to pick a meaning.
            EXPECT_EQ(w.wordTranslation[l].country, static_cast<Languages>(l)) << w.word;
            EXPECT_FALSE(w.wordTranslation[l].meaning.empty()) << w.word;
        }
    }
    for (const char* label : {"play",
                              "settings",
                              "store",
                              "armory",
                              "characters",
                              "back",
                              "next",
                              "retry",
                              "menu",
                              "pause",
                              "resume",
                              "buy",
                              "equip",
                              "locked",
                              "unlocked",
                              "mission",
                              "mission complete",
                              "mission failed",
                              "time over",
                              "claim",
                              "daily reward",
                              "level up",
                              "no internet connection",
                              "sound",
                              "quality",
                              "low",
                              "medium",
                              "high",
                              "sensitivity",
                              "language",
                              "privacy policy",
                              "rate us",
                              "name",
                              "ok",
                              "cancel",
                              "exit",
                              "are you sure?",
                              "grenades",
                              "health kits",
                              "free coins",
                              "watch video",
                              "skip",
                              "campaign",
                              "defend the base",
                              "zombie mode",
                              "team battle",
                              "select mode",
                              "select level",
                              "objective",
                              "hint",
                              "start",
                              "loading",
                              "welcome!",
                              "yes",
                              "no"}) {
        EXPECT_TRUE(words.contains(label)) << label;
    }
}

struct ScriptRange {
    Languages language;
    char32_t first;
    char32_t last;
};

// One character of the right script is enough, so a meaning may also contain Latin letters or
// digits. Chinese and Japanese share one range, which covers kana and common Han characters, so
// the check cannot tell these two apart.
TEST(ShippedDatabaseTest, MeaningsAreWrittenInTheirOwnScript) {
    const std::vector<ScriptRange> scripts = {
        {Languages::Arabic, 0x0620, 0x064A},  {Languages::Urdu, 0x0620, 0x06FF},
        {Languages::Hindi, 0x0900, 0x097F},   {Languages::Russian, 0x0400, 0x04FF},
        {Languages::Chinese, 0x3000, 0x9FFF}, {Languages::Japanese, 0x3000, 0x9FFF},
    };
    // The loop binds to a member of the returned temporary, which keeps the whole database alive
    // until the loop ends. Going through a function that returns a reference would not extend its
    // life in the same way.
    for (const Word& w : Shipped().database) {
        for (const auto& script : scripts) {
            const std::string& meaning =
                w.wordTranslation[static_cast<size_t>(script.language)].meaning;
            // This one Japanese meaning is written in Latin letters and would fail the range
            // check.
            if (script.language == Languages::Japanese && meaning == "OK") continue;
            EXPECT_TRUE(HasCodePointIn(meaning, script.first, script.last))
                << w.word << " in " << LanguageName(script.language) << ": " << meaning;
        }
        for (const Languages arabicScript : {Languages::Arabic, Languages::Urdu}) {
            // These marks lie inside the Urdu range above, so the first check would accept them;
            // they need a test of their own.
            EXPECT_FALSE(HasCodePointIn(
                w.wordTranslation[static_cast<size_t>(arabicScript)].meaning, 0x064B, 0x0652))
                << w.word << ": written without tashkeel, as the shaping drops it anyway";
        }
    }
}

TEST_F(AssetLoadingTest, TheShippedAssetIsLoadedAtTheFirstLookup) {
    LanguageManager& manager = AddManager(nullptr);
    // The stored word is "play", so the lookup does not depend on the case of the label, and the
    // meaning keeps its own capitalisation.
    EXPECT_EQ(manager.GetMeaning("Play", Languages::German), "Spielen");
    PlayerPrefs::SetInt("Language", 7);  // what the driver's `pref set int Language 7` writes
    // The label shows the meaning in capitals, and ü has to become Ü, which conversion of ASCII
    // letters alone would miss.
    EXPECT_EQ(ShownAfterActivation("Mission Complete"), "MISSION ERFÜLLT");
    // The manager was added without a database, so it has taken the shared one by now.
    EXPECT_EQ(manager.database, LanguageDatabase::Shared()) << "one asset shared by every lookup";
}

}  // namespace
}  // namespace kage
