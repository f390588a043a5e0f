// kage-save on a temporary data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/profile/PlayerDataFile.h"
#include "tests/app/tools/RunTool.h"
#include "tests/platform/TempFolder.h"

namespace kage {
namespace {

using testing::ToolRun;

class SaveToolTest : public ::testing::Test {
  protected:
    ToolRun Save(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", data.path().string()});
        return testing::RunTool("kage-save", args, scratch.path());
    }
    ToolRun WriteJson(const std::string& json) {
        std::ofstream(scratch / "flags.json") << json;
        return Save({"write", (scratch / "flags.json").string()});
    }

    platform::test::TempFolder data;
    platform::test::TempFolder scratch;
};

TEST_F(SaveToolTest, WrittenFlagsAreWhatTheGameReadsAndPrintsBack) {
    const ToolRun write = WriteJson(R"({"isFirstTimeOnLevelSelection": true,
        "usedMainMenuBefore": true, "claimedFirstDailyReward": false,
        "clickedCharacterSelection": false, "usedWeaponSelectionBefore": true,
        "isFirstTimeOnModeSelection": false})");
    ASSERT_EQ(write.status, 0) << write.err;

    auto read = PlayerDataFile::Read(PlayerDataFile::PathIn(data.path()));
    ASSERT_TRUE(read) << read.error();
    PlayerDataSerializeable expected;
    expected.usedMainMenuBefore = true;
    expected.usedWeaponSelectionBefore = true;
    expected.isFirstTimeOnLevelSelection = true;
    EXPECT_EQ(read.value(), expected);

    const ToolRun print = Save({"print"});
    EXPECT_EQ(print.status, 0) << print.err;
    EXPECT_EQ(print.out,
              "{\n"
              "  \"claimedFirstDailyReward\": false,\n"
              "  \"usedMainMenuBefore\": true,\n"
              "  \"clickedCharacterSelection\": false,\n"
              "  \"usedWeaponSelectionBefore\": true,\n"
              "  \"isFirstTimeOnModeSelection\": false,\n"
              "  \"isFirstTimeOnLevelSelection\": true\n"
              "}\n");
}

TEST_F(SaveToolTest, IncompleteOrMistypedJsonWritesNothing) {
    const std::string fiveFlags = R"("claimedFirstDailyReward": false, "usedMainMenuBefore": true,
        "clickedCharacterSelection": false, "usedWeaponSelectionBefore": true,
        "isFirstTimeOnModeSelection": false)";
    const std::vector<std::string> bad = {
        "{" + fiveFlags + "}",
        "{" + fiveFlags + R"(, "isFirstTimeOnLevelSelection": 1})",
        "{" + fiveFlags + R"(, "isFirstTimeOnLevelSelection": "true"})",
        "{" + fiveFlags + R"(, "isFirstTimeOnLevelSelection": true, "usedMenu": true})",
        "[true, true, true, true, true, true]",
        "{ not json",
    };
    for (const auto& json : bad) {
        SCOPED_TRACE(json);
        const ToolRun run = WriteJson(json);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.err.find("nothing written"), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(PlayerDataFile::PathIn(data.path())));
    }
}

TEST_F(SaveToolTest, PrintWithoutASaveFileFails) {
    const ToolRun run = Save({"print"});
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("no save file"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace kage
