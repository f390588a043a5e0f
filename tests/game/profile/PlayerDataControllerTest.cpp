/*
 * Drives the save controller against real files in a temporary folder. A test wakes the controller
 * by adding it to a new object, then compares its in-memory flags with those read back from
 * GameState.Gd. The fixture sets the data path before that, because waking is what loads or
 * creates the file. Runtime::Reset stands in for a restart: it clears the static instance while
 * the folder keeps its files. Input files come from NrbfWriter, which lets a test vary the class
 * name, member set, member order and value types.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/profile/PlayerDataController.h"
#include "game/profile/PlayerDataFile.h"
#include "platform/files/AtomicFile.h"
#include "platform/nrbf/NrbfWriter.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/platform/TempFolder.h"

namespace kage {
namespace {

using platform::NrbfClassRecord;
using platform::NrbfMember;

class PlayerDataControllerTest : public testing::EngineTest {
  protected:
    // The log is emptied after the base set-up, so that later checks for error or path lines see
    // only what the test itself caused.
    void SetUp() override {
        EngineTest::SetUp();
        Debug::ClearRecent();
        Application::persistentDataPath = folder.path();
    }

    [[nodiscard]] std::filesystem::path SaveFile() const { return folder / "GameState.Gd"; }

    // The file has been read or created by the time this returns, with no frame needed. While
    // another controller is registered, the new one is the one that gets destroyed, so its
    // reference must not be kept.
    static PlayerDataController& Wake(const std::string& name = "PlayerDataController") {
        return GameObject::Create(name).AddComponent<PlayerDataController>();
    }

    void WriteFile(std::span<const uint8_t> bytes) const {
        ASSERT_TRUE(platform::AtomicFile::Replace(SaveFile(), bytes));
    }

    // Reads the disk afresh, independent of the controller's memory. A failed read also returns
    // default flags, so the EXPECT_TRUE is what tells a broken file from one holding six false
    // values.
    [[nodiscard]] PlayerDataSerializeable OnDisk() const {
        auto read = PlayerDataFile::Read(SaveFile());
        EXPECT_TRUE(read) << read.error();
        return read ? read.value() : PlayerDataSerializeable{};
    }

    platform::test::TempFolder folder;
};

// The library name is that of another build. Such a record still loads in the member order test,
// so acceptance does not depend on it.
NrbfClassRecord Record(std::string className, std::vector<NrbfMember> members) {
    return {"Another.Build, Version=2.0.0.0", std::move(className), std::move(members)};
}

TEST_F(PlayerDataControllerTest, FirstWakeCreatesTheFileWithSixFalseFlags) {
    PlayerDataController& controller = Wake();
    EXPECT_EQ(PlayerDataController::instance.get(), &controller);
    // No Save call comes before the file checks that follow: waking alone must write the defaults
    // when there is no file.
    EXPECT_EQ(controller.playerData, PlayerDataSerializeable{});
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(OnDisk(), PlayerDataSerializeable{});
    // "Path" is written only when an existing file is read.
    EXPECT_FALSE(Debug::Contains("Path "));
}

TEST_F(PlayerDataControllerTest, FileIsAnNrbfStreamOfTheNamedRecord) {
    Wake();
    const auto bytes = platform::AtomicFile::ReadAll(SaveFile());
    ASSERT_TRUE(bytes);
    // SerializationHeader: record 0, root id 1, header id -1, version 1.0.
    const std::vector<uint8_t> header = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    // Guards the std::equal that follows, which would read past the end of a shorter file.
    ASSERT_GE(bytes->size(), header.size());
    EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes->begin()));
    EXPECT_EQ(bytes->back(), 0x0B);  // MessageEnd
    const std::string text(bytes->begin(), bytes->end());
    EXPECT_NE(text.find("PlayerDataSerializeable"), std::string::npos);
    // Offset 0 belongs to the header, so the first name is sure to lie beyond it. Each name must
    // then start after the one before, which ties the order in the file to that of
    // PlayerDataFile::members.
    size_t last = 0;
    for (const auto& m : PlayerDataFile::members) {
        const size_t at = text.find(std::string(m.name));
        ASSERT_NE(at, std::string::npos) << m.name;
        EXPECT_GT(at, last) << m.name << " out of order";
        last = at;
    }
}

TEST_F(PlayerDataControllerTest, SavedFlagSurvivesARestart) {
    PlayerDataController& first = Wake();
    first.playerData.usedMainMenuBefore = true;
    first.Save();
    EXPECT_TRUE(OnDisk().usedMainMenuBefore);

    // The second controller can take the flag only from disk, since the reset has dropped the
    // first one along with its memory.
    Runtime::Reset();
    EXPECT_FALSE(PlayerDataController::instance);
    PlayerDataController& second = Wake();
    EXPECT_TRUE(second.playerData.usedMainMenuBefore);
    EXPECT_FALSE(second.playerData.claimedFirstDailyReward);
    EXPECT_TRUE(Debug::Contains("Path " + folder.path().string() + "/GameState.Gd"));
}

TEST_F(PlayerDataControllerTest, SecondControllerDestroysItselfAndTheFirstSurvivesSceneLoads) {
    SceneManager::Register("Next", [](Scene&) { Wake("LaterController"); });
    PlayerDataController& first = Wake();
    // A Ref can be asked later whether its object still exists, which a plain reference cannot.
    const Ref<PlayerDataController> firstRef = first;
    first.playerData.clickedCharacterSelection = true;  // in memory only

    SceneManager::LoadScene("Next");
    Frames(2);
    EXPECT_TRUE(firstRef);
    EXPECT_EQ(PlayerDataController::instance, firstRef);
    EXPECT_EQ(GameObject::Find("LaterController"), nullptr);
    EXPECT_TRUE(firstRef->playerData.clickedCharacterSelection);
    // Still false because Save was not called. Together with the check above, this shows that the
    // duplicate neither wrote the file nor reloaded the first controller's data.
    EXPECT_FALSE(OnDisk().clickedCharacterSelection);
}

// Six kinds of damage are tried: plain text, an empty file, a missing member, an integer in place
// of a Boolean, a foreign class name and an oversized file. Each must give default flags, a fresh
// file, one error line and an exact copy of the bad bytes.
TEST_F(PlayerDataControllerTest, UnreadableFileIsKeptAsideAndReplaced) {
    // Every flag is true, so that a partly accepted record would differ from the all-false
    // defaults.
    const std::vector<NrbfMember> allButOne = {{"claimedFirstDailyReward", true},
                                               {"usedMainMenuBefore", true},
                                               {"clickedCharacterSelection", true},
                                               {"usedWeaponSelectionBefore", true},
                                               {"isFirstTimeOnModeSelection", true}};
    std::vector<NrbfMember> wrongType = allButOne;
    wrongType.push_back({"isFirstTimeOnLevelSelection", int32_t{1}});
    std::vector<NrbfMember> complete = allButOne;
    complete.push_back({"isFirstTimeOnLevelSelection", true});
    // A sound record that a larger file begins with is no record either.
    std::vector<uint8_t> oversized =
        platform::NrbfWriter::Write(Record("PlayerDataSerializeable", complete));
    // Zero padding takes the size one byte past the limit, while the record at the front stays
    // complete.
    oversized.resize(PlayerDataFile::kMaxFileBytes + 1);
    const std::vector<std::vector<uint8_t>> damaged = {
        {'n', 'o', 't', ' ', 'n', 'r', 'b', 'f'},
        {},
        platform::NrbfWriter::Write(Record("PlayerDataSerializeable", allButOne)),
        platform::NrbfWriter::Write(Record("PlayerDataSerializeable", wrongType)),
        platform::NrbfWriter::Write(Record("SomethingElse", complete)),
        oversized,
    };
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        // Without the reset, the next controller would find one already registered and destroy
        // itself. The cleared log keeps the error count per case.
        Runtime::Reset();
        Debug::ClearRecent();
        WriteFile(damaged[i]);

        PlayerDataController& controller = Wake();
        EXPECT_EQ(controller.playerData, PlayerDataSerializeable{});
        EXPECT_EQ(OnDisk(), PlayerDataSerializeable{});
        const auto lines = Debug::Recent(Debug::kRingSize);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const LogLine& l) { return l.level == LogLevel::Error; }),
                  1);
    }
    // Every damage keeps its own copy: none overwrote an earlier one.
    std::vector<std::vector<uint8_t>> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        // Accepts names such as GameState.Gd.damaged-12 and GameState.Gd.damaged-12.1, so copies
        // that share the first number can still have names of their own.
        if (std::regex_match(name, std::regex(R"(GameState\.Gd\.damaged-\d+(\.\d+)?)"))) {
            kept.push_back(platform::AtomicFile::ReadAll(entry.path()).value());
        }
    }
    std::vector<std::vector<uint8_t>> expected = damaged;
    // Directory order is unspecified, so both lists are sorted. Equality then means one copy per
    // case with its bytes unchanged, the empty one included.
    std::sort(kept.begin(), kept.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
}

TEST_F(PlayerDataControllerTest, MembersAreReadByNameWhateverTheirOrder) {
    // A reader that went by position would meet the integer where it expects the third flag. The
    // unknown member must be skipped without making the file count as damaged.
    WriteFile(platform::NrbfWriter::Write(
        Record("PlayerDataSerializeable", {{"isFirstTimeOnLevelSelection", true},
                                           {"usedWeaponSelectionBefore", false},
                                           {"addedByANewerBuild", int32_t{7}},
                                           {"claimedFirstDailyReward", true},
                                           {"isFirstTimeOnModeSelection", false},
                                           {"clickedCharacterSelection", true},
                                           {"usedMainMenuBefore", false}})));

    const PlayerDataSerializeable& data = Wake().playerData;
    EXPECT_TRUE(data.claimedFirstDailyReward);
    EXPECT_FALSE(data.usedMainMenuBefore);
    EXPECT_TRUE(data.clickedCharacterSelection);
    EXPECT_FALSE(data.usedWeaponSelectionBefore);
    EXPECT_FALSE(data.isFirstTimeOnModeSelection);
    EXPECT_TRUE(data.isFirstTimeOnLevelSelection);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);  // nothing kept aside
}

}  // namespace
}  // namespace kage
