/*
 * Checks the designer record twice over: that the shipped file is complete and its prices make
 * sense, and that a bad file gives one logged error and an empty record. The loaded record is kept
 * and shared, so a test that points the content root elsewhere needs an Unload before Load will
 * read the new file. The root is global as well, and TearDown puts it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/templates/CameraRigTemplate.h"
#include "content/templates/HeroTemplate.h"
#include "engine/core/Debug.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "game/profile/GameData.h"
#include "tests/platform/TempFolder.h"

namespace kage {
namespace {

class GameDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Drops a record left by an earlier test, so the first Load reads the file and reports its
        // errors in this test's log.
        GameData::Unload();
        Debug::ClearRecent();
    }
    void TearDown() override {
        // Some tests leave the root on a temporary folder, and later tests would look for their
        // content there.
        Resources::SetContentRoot(KAGE_CONTENT_DIR);
        GameData::Unload();
    }

    // Counts only what is still in the log's ring, so it is meant for use soon after a
    // ClearRecent.
    static long ErrorLines() {
        const auto lines = Debug::Recent(Debug::kRingSize);
        return std::count_if(lines.begin(), lines.end(),
                             [](const LogLine& l) { return l.level == LogLevel::Error; });
    }
};

bool Rising(const std::vector<int>& prices) {
    // Searches for a neighbouring pair whose left price is greater than or equal to the right one.
    // The order must be strict: {0, 100, 250} passes and {0, 100, 100} does not. An empty list or
    // a single price passes, so callers check the size separately.
    return std::adjacent_find(prices.begin(), prices.end(), std::greater_equal<>()) == prices.end();
}

TEST_F(GameDataTest, ShippedAssetCoversEveryMissionAndPriceList) {
    const auto data = GameData::Load();
    ASSERT_TRUE(data);
    EXPECT_EQ(ErrorLines(), 0);
    // Compares the two pointers and not the contents, so a second read of the file would fail it.
    EXPECT_EQ(GameData::Load(), data) << "the record is read once and shared";

    for (const auto* texts :
         {&data->levelObjectives_StoryOne, &data->levelHints_StoryOne, &data->levelName_StoryOne}) {
        EXPECT_EQ(texts->size(), 20u);
        EXPECT_TRUE(std::none_of(texts->begin(), texts->end(),
                                 [](const std::string& t) { return t.empty(); }));
    }
    EXPECT_EQ(data->levelCash_StoryOne.size(), 20u);
    EXPECT_TRUE(Rising(data->levelCash_StoryOne));
    EXPECT_EQ(data->energyCostOfLevel_StoryOne.size(), 20u);
    for (int cost : data->energyCostOfLevel_StoryOne) {
        EXPECT_TRUE(cost >= 1 && cost <= 3) << cost;
    }
    // The second campaign has no fixed length: its cash list sets the number, and the other lists
    // must match it. A new mission therefore needs an entry in all five.
    const size_t two = data->levelCash_StoryTwo.size();
    EXPECT_GT(two, 0u);
    EXPECT_EQ(data->levelObjectives_StoryTwo.size(), two);
    EXPECT_EQ(data->levelHints_StoryTwo.size(), two);
    EXPECT_EQ(data->levelName_StoryTwo.size(), two);
    EXPECT_EQ(data->energyCostOfLevel_StoryTwo.size(), two);

    for (const auto* prices : {&data->axePrices, &data->clubPrices, &data->macePrices,
                               &data->swordPrices, &data->hammerPrices, &data->bowPrices}) {
        // Asserted and not merely expected, because front() on an empty list is undefined
        // behaviour. The first item of each weapon is free and the rest cost more step by step.
        ASSERT_EQ(prices->size(), 5u);
        EXPECT_EQ(prices->front(), 0);
        EXPECT_TRUE(Rising(*prices));
    }
    ASSERT_GE(data->characterPrices.size(), 4u);
    EXPECT_EQ(data->characterPrices.front(), 0);
    EXPECT_TRUE(Rising(data->characterPrices));

    EXPECT_GT(data->skipLevelPrice, 0);
    EXPECT_GT(data->levelExperience, 0);
    EXPECT_FALSE(data->defendBaseModeObjective.empty());
    // The level set-up instantiates the hero and its camera rig by these names.
    content::RegisterHeroTemplate();
    // Has can only find registered templates, and this fixture builds no scene that would register
    // them.
    content::RegisterCameraRigTemplate();
    EXPECT_TRUE(Templates::Has(data->warriorWithoutHorse)) << data->warriorWithoutHorse;
    EXPECT_TRUE(Templates::Has(data->cameraWarriorWithHorse)) << data->cameraWarriorWithHorse;
}

// The armory tutorial makes a new player buy club 1 with the cash of the first mission.
TEST_F(GameDataTest, FirstMissionPaysForTheTutorialClub) {
    const auto data = GameData::Load();
    ASSERT_FALSE(data->levelCash_StoryOne.empty());
    ASSERT_GE(data->clubPrices.size(), 2u);
    // Written out here and not read from the profile. If the first mission pays 200, for example,
    // the club may cost at most 100 + 200 = 300.
    constexpr int startingCash = 100;
    EXPECT_LE(data->clubPrices[1], startingCash + data->levelCash_StoryOne[0]);
}

TEST_F(GameDataTest, MissingOrMalformedAssetGivesOneErrorAndAnEmptyRecord) {
    const std::vector<std::string> assets = {
        "",                                            // no file at all
        "{ \"levelObjectives_StoryOne\": [",           // not JSON
        "[1, 2, 3]",                                   // not an object
        "{ \"levelObjectives_StoryOne\": [\"Go\"] }",  // fields missing
    };
    for (size_t i = 0; i < assets.size(); ++i) {
        SCOPED_TRACE(assets[i]);
        // Each round gets a new folder, so a file written for one case cannot be found by the
        // next.
        platform::test::TempFolder content;
        std::filesystem::create_directories(content / "data");
        if (!assets[i].empty()) std::ofstream(content / "data" / "GameData.json") << assets[i];
        Resources::SetContentRoot(content.path());
        // Without this, Load would return the record kept from the round before and never look at
        // the new folder.
        GameData::Unload();
        // Cleared in each round so that exactly one error is expected each time and not a growing
        // total.
        Debug::ClearRecent();

        const auto data = GameData::Load();
        // A failed load still returns a record, so callers get empty lists and not a null pointer.
        ASSERT_TRUE(data);
        EXPECT_EQ(ErrorLines(), 1);
        EXPECT_TRUE(data->levelObjectives_StoryOne.empty());
        EXPECT_TRUE(data->levelCash_StoryOne.empty());
        EXPECT_TRUE(data->axePrices.empty());
        EXPECT_TRUE(data->characterPrices.empty());
        EXPECT_EQ(data->warriorWithoutHorse, "");
    }
}

TEST_F(GameDataTest, FieldOfTheWrongTypeMakesTheWholeAssetEmpty) {
    std::ifstream shipped(std::string(KAGE_CONTENT_DIR) + "/data/GameData.json");
    auto json = nlohmann::json::parse(shipped);
    // Starts from the shipped file and spoils a single value, the third axe price, by making it
    // text. Everything else stays valid, so what follows can only come from this field.
    json["axePrices"][2] = "1200";
    platform::test::TempFolder content;
    std::filesystem::create_directories(content / "data");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Load opens it.
    std::ofstream(content / "data" / "GameData.json") << json.dump();
    Resources::SetContentRoot(content.path());

    const auto data = GameData::Load();
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_TRUE(Debug::Contains("axePrices"));
    // The objectives in the file were valid, yet they are gone too: one bad field discards the
    // whole record, so no half-filled one is handed out.
    EXPECT_TRUE(data->levelObjectives_StoryOne.empty());
    EXPECT_TRUE(data->axePrices.empty());
}

}  // namespace
}  // namespace kage
