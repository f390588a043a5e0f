// kage-save on a temporary data folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "game/profile/PlayerDataFile.h"
#include "platform/files/AtomicFile.h"
#include "tests/app/tools/RunTool.h"
#include "tests/platform/TempFolder.h"

namespace kage {
namespace {

using testing::ToolRun;

// These tests drive the kage-save binary through its write and print commands and check the result
// against the game's own PlayerDataFile reader or the raw bytes of the save. WriteJson() puts the
// input in the scratch folder and hands its path to Save(), which adds the data folder option and
// runs the process. Input and captured errors stay in `scratch`, so `data` holds just what the
// tool or the test saved there.
class SaveToolTest : public ::testing::Test {
  protected:
    ToolRun Save(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", data.path().string()});
        return testing::RunTool("kage-save", args, scratch.path());
    }
    ToolRun WriteJson(const std::string& json) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the tool opens it. Each call replaces the previous content.
        std::ofstream(scratch / "flags.json") << json;
        return Save({"write", (scratch / "flags.json").string()});
    }

    platform::test::TempFolder data;
    platform::test::TempFolder scratch;
};

TEST_F(SaveToolTest, WrittenFlagsAreWhatTheGameReadsAndPrintsBack) {
    // The flags are given in another order than the one printed below, so they have to be matched
    // by name and not by position.
    const ToolRun write = WriteJson(R"({"isFirstTimeOnLevelSelection": true,
        "usedMainMenuBefore": true, "claimedFirstDailyReward": false,
        "clickedCharacterSelection": false, "usedWeaponSelectionBefore": true,
        "isFirstTimeOnModeSelection": false})");
    ASSERT_EQ(write.status, 0) << write.err;

    auto read = PlayerDataFile::Read(PlayerDataFile::PathIn(data.path()));
    ASSERT_TRUE(read) << read.error();
    // Only the three flags given as true are set; the other three stay at the struct's defaults,
    // which must agree with the false values in the JSON.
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
    // In order: a flag missing, a number and then a string in place of a boolean, an unknown name
    // beside all six flags, an array instead of an object, and text that does not parse.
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
        // No case may create the save, so its mere existence would show a write.
        EXPECT_FALSE(std::filesystem::exists(PlayerDataFile::PathIn(data.path())));
    }
}

TEST_F(SaveToolTest, AnUnreadableFileIsRefusedWithAReasonAndTheSaveFileKept) {
    const std::filesystem::path save = PlayerDataFile::PathIn(data.path());
    // Unlike the malformed JSON cases, a save exists beforehand, so a refusal must also leave its
    // bytes as they were.
    ASSERT_TRUE(PlayerDataFile::Write(save, PlayerDataSerializeable{}));
    const auto before = platform::AtomicFile::ReadAll(save);

    std::filesystem::create_directory(scratch / "folder.json");
    // Opening a pipe for reading normally blocks until a writer appears, and none does here, so
    // the kind of file has to be settled before any blocking open or read. /dev/zero likewise
    // never reaches an end.
    ASSERT_EQ(::mkfifo((scratch / "pipe.json").c_str(), 0600), 0);
    // 102400 spaces and two braces make 102402 bytes, over the limit of 65536. Leading spaces are
    // legal JSON, so the size is the reason to report.
    std::ofstream(scratch / "huge.json") << std::string(100 * 1024, ' ') << "{}";
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {scratch / "folder.json", "is not a regular file"},
        {scratch / "pipe.json", "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {scratch / "missing.json", "No such file or directory"},
        {scratch / "huge.json", "is larger than 65536 bytes"},
    };
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file);
        const ToolRun run = Save({"write", file.string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("nothing written"), std::string::npos) << run.err;
        EXPECT_EQ(platform::AtomicFile::ReadAll(save), before);
    }
}

TEST_F(SaveToolTest, MessagesCutLongNamesAndValuesToOneLine) {
    const std::string flags = R"("claimedFirstDailyReward": false, "usedMainMenuBefore": true,
        "clickedCharacterSelection": false, "usedWeaponSelectionBefore": true,
        "isFirstTimeOnModeSelection": false)";
    // The text holds a backslash and an n, which JSON decodes to a real line break. Echoed raw, it
    // would start a second line that looks like a message of the tool.
    const std::string forged = std::string(5000, 'k') + "\\nkage-save: all written";
    // The long text stands first as the name of an unknown flag, then as the value of a known one,
    // since both are quoted in messages.
    for (const std::string& json :
         {"{" + flags + R"(, "isFirstTimeOnLevelSelection": true, ")" + forged + R"(": true})",
          "{" + flags + R"(, "isFirstTimeOnLevelSelection": ")" + forged + R"("})"}) {
        const ToolRun run = WriteJson(json);
        EXPECT_EQ(run.status, 1);
        EXPECT_LT(run.err.size(), 300U) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // The shortened text is closed with its quote before the dots, so the cut shows as lying
        // outside the quoted part.
        EXPECT_NE(run.err.find("kkk\"..."), std::string::npos) << run.err;
    }
}

TEST_F(SaveToolTest, PrintWithoutASaveFileFails) {
    const ToolRun run = Save({"print"});
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("no save file"), std::string::npos) << run.err;
    // Standard output stays empty, so redirecting it to a file yields no partial JSON.
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace kage
