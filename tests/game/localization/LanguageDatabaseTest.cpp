/*
 * Checks the bookkeeping of the translation database and the reading and writing of its JSON form.
 * The input list `data` and the translated list `database` run in parallel by index, and
 * `successfullDownloaded` counts the entries that are finished, so it is also the position of the
 * next word to translate. Adding, removing and parsing must keep these three in step. Most cases
 * start from the same small database with two finished words and one pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/localization/LanguageDatabase.h"
#include "game/localization/LanguageDatabaseAsset.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

using testing::EngineTest;

// The word lists are compared as plain strings, so a failure shows order and content at once.
std::vector<std::string> InputWords(const LanguageDatabase& db) {
    std::vector<std::string> words;
    for (const auto& d : db.data) words.push_back(d.word);
    return words;
}

std::vector<std::string> TranslatedWords(const LanguageDatabase& db) {
    std::vector<std::string> words;
    for (const auto& w : db.database) words.push_back(w.word);
    return words;
}

// a and b translated, c pending.
LanguageDatabase ThreeEntries() {
    LanguageDatabase db;
    db.data = {{1, "a"}, {1, "b"}, {1, "c"}};
    db.database = {{"a", {{Languages::Arabic, "A"}}}, {"b", {{Languages::Arabic, "B"}}}};
    // Equals the size of `database`, so index 2, the word c, is the next to translate.
    db.successfullDownloaded = 2;
    return db;
}

class LanguageDatabaseTest : public EngineTest {};

TEST_F(LanguageDatabaseTest, AddKeepsOneEntryPerWordAtTheEnd) {
    LanguageDatabase db = ThreeEntries();
    // c is already present: its old entry gives way to the new one at the end, so the list does
    // not grow and the entry takes the new target mask 8.
    db.Add({8, "c"});
    db.Add({9, "d"});
    EXPECT_EQ(InputWords(db), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(db.data[2].translatedTo, 8);
}

TEST_F(LanguageDatabaseTest, ReAddingATranslatedWordKeepsTheListsAligned) {
    LanguageDatabase db = ThreeEntries();
    // a sits at index 0, below the counter of 2, so both its entries go and the counter drops to
    // 1. It returns at the end of the input list only, which leaves b at index 0 in both lists.
    db.Add({3, "a"});
    EXPECT_EQ(InputWords(db), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(TranslatedWords(db), (std::vector<std::string>{"b"}));
    EXPECT_EQ(db.successfullDownloaded, 1) << "a is to be translated again";
}

TEST_F(LanguageDatabaseTest, RemoveTakesBothEntriesOfAnIndex) {
    LanguageDatabase db = ThreeEntries();
    db.Remove(0);
    EXPECT_EQ(Debug::Recent(1).at(0).text, "0") << "the index is logged";
    EXPECT_EQ(InputWords(db), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(TranslatedWords(db), (std::vector<std::string>{"b"}));
    EXPECT_EQ(db.successfullDownloaded, 1);

    // One index lies past the end and one is negative; neither may touch the lists.
    db.Remove(5);
    db.Remove(-1);
    EXPECT_EQ(db.data.size(), 2U) << "an index outside the lists changes nothing";
    EXPECT_EQ(db.database.size(), 1U);
}

TEST_F(LanguageDatabaseTest, RemovingAPartlyTranslatedEntryDoesNotMoveThePosition) {
    // A failed fill leaves the word it was on in the translated list, one past the position.
    LanguageDatabase db;
    // The counter is still 0, so index 0 is not among the finished entries. Lowering the counter
    // on removal would take it to -1.
    db.data = {{1, "a"}};
    db.database = {{"a", {}}};
    db.Remove(0);
    EXPECT_TRUE(db.data.empty());
    EXPECT_TRUE(db.database.empty());
    EXPECT_EQ(db.successfullDownloaded, 0);
}

TEST_F(LanguageDatabaseTest, TargetsComeInAscendingCodeOrder) {
    using C = LanguageCodes;
    // Bit 0 stands for ar and bit 3 for en, so 0b1001 gives these two, lowest bit first.
    EXPECT_EQ(DecodeTargets(0b1001), (std::vector<C>{C::ar, C::en}));
    // Bit 15 is the last of the sixteen languages. The shifts start from int64_t because bit 40
    // does not fit a 32-bit int.
    EXPECT_EQ(DecodeTargets((int64_t{1} << 15) | (int64_t{1} << 16) | (int64_t{1} << 40)),
              (std::vector<C>{C::ur}))
        << "bits 16 and above are ignored";
    // -1 has all 64 bits set, so each language appears once and the higher bits add nothing.
    EXPECT_EQ(DecodeTargets(-1).size(), kLanguageCount);
    EXPECT_TRUE(DecodeTargets(0).empty());
}

TEST_F(LanguageDatabaseTest, TranslateWithNothingLeftCallsBackAndChangesNothing) {
    LanguageDatabase db = ThreeEntries();
    db.successfullDownloaded = 3;
    const auto before = db.database;
    int calls = 0;
    // The callback has run by the time Translate returns, as the count is read right after without
    // advancing any frame.
    db.Translate([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(db.database, before);
    EXPECT_EQ(db.successfullDownloaded, 3);
}

TEST(LanguageDatabaseAssetTest, WritesWhatItReads) {
    LanguageDatabase db = ThreeEntries();
    // Bit 62 shows that the mask survives the round trip in 64 bits, and the text below adds
    // quotes to escape and letters outside ASCII.
    db.data[2].translatedTo = int64_t{1} << 62;
    db.sourceLanguage = Languages::Turkish;
    db.database[1].wordTranslation.push_back({Languages::Urdu, "بی \"quoted\""});
    auto read = LanguageDatabaseAsset::Parse(LanguageDatabaseAsset::Write(db));
    ASSERT_TRUE(read) << read.error();
    const LanguageDatabase& back = read.value().database;
    EXPECT_FALSE(read.value().listsMissing);
    EXPECT_EQ(back.data, db.data);
    EXPECT_EQ(back.database, db.database);
    EXPECT_EQ(back.successfullDownloaded, 2);
    EXPECT_EQ(back.sourceLanguage, Languages::Turkish);
}

// A list that is absent or null is not an error, but the other list is dropped as well: the word a
// in the first text does not survive, so the two cannot end up with different lengths.
TEST(LanguageDatabaseAssetTest, AMissingListEmptiesBoth) {
    for (const char* text : {R"({"data": [{"word": "a"}]})", R"({"database": null, "data": []})"}) {
        auto read = LanguageDatabaseAsset::Parse(text);
        ASSERT_TRUE(read) << text;
        EXPECT_TRUE(read.value().listsMissing);
        EXPECT_TRUE(read.value().database.data.empty());
        EXPECT_TRUE(read.value().database.database.empty());
    }
}

TEST(LanguageDatabaseAssetTest, RefusesADamagedAsset) {
    // Covers broken syntax, wrong types, unknown language names and impossible counters. Countries
    // must be given by name, so the number 6 is refused, and "english" fails because of its case.
    // 4294967296 is 2 to the power of 32 and would become 0 if cut to 32 bits.
    const std::vector<const char*> damaged = {
        "",
        "{",
        "[]",
        R"({"database": 5, "data": []})",
        R"({"database": [], "data": [7]})",
        R"({"database": [], "data": [{"word": 7}]})",
        R"({"database": [], "data": [{"translatedTo": 1.5}]})",
        R"({"database": [{"wordTranslation": {}}], "data": []})",
        R"({"database": [{"wordTranslation": [{"country": "Klingon"}]}], "data": []})",
        R"({"database": [{"wordTranslation": [{"country": 6}]}], "data": []})",
        R"({"database": [], "data": [], "successfullDownloaded": -1})",
        R"({"database": [], "data": [], "successfullDownloaded": 4294967296})",
        R"({"database": [], "data": [], "sourceLanguage": "english"})",
        // More entries counted as translated than either list holds.
        R"({"database": [], "data": [], "successfullDownloaded": 1})",
        R"({"data": [{"word": "a"}], "successfullDownloaded": 1})",
        R"({"database": [{"word": "a"}], "data": [{"word": "a"}, {"word": "b"}],
            "successfullDownloaded": 2})",
        R"({"database": [{"word": "a"}, {"word": "b"}], "data": [{"word": "a"}],
            "successfullDownloaded": 2})",
    };
    for (const char* text : damaged) {
        auto read = LanguageDatabaseAsset::Parse(text);
        EXPECT_FALSE(read) << text;
        // A refusal must also say why, since callers print this text.
        EXPECT_FALSE(read.error().empty());
    }
}

}  // namespace
}  // namespace kage
