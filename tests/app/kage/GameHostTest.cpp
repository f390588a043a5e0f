/*
 * Starts GameHost headless on a temporary data folder and checks what a start and an end do to
 * that folder, the preferences, the log and the engine's static state. A test adjusts options_,
 * calls Start and then reads static classes such as Application, PlayerPrefs and Debug, so the
 * host must stay alive while it looks. Letting go of the unique_ptr ends the host; several tests
 * then start another on the same folder to see what carried over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/kage/GameHost.h"
#include "content/Content.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "platform/files/AtomicFile.h"
#include "tests/platform/TempFolder.h"

namespace kage {
namespace {

using platform::NetworkReachability;

class GameHostTest : public ::testing::Test {
  protected:
    // Runtime and Application keep their state in statics, which would carry over from one test to
    // the next.
    void SetUp() override {
        Runtime::Reset();
        Application::Reset();
        options_.headless = true;
        options_.dataDir = folder_.path();
    }

    // A failed start is recorded with the host's own error and gives back null, so a caller
    // asserts the pointer before using it.
    [[nodiscard]] std::unique_ptr<GameHost> Start() {
        auto host = GameHost::Start(options_);
        EXPECT_TRUE(host) << host.error();
        return host ? std::move(host).value() : nullptr;
    }

    // The hosts are locals of the test bodies, so they end before this member is destroyed.
    platform::test::TempFolder folder_;
    HostOptions options_;
};

TEST_F(GameHostTest, StartsInTheFirstSceneWithItsDataFolder) {
    auto host = Start();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->dataFolder(), folder_.path());
    EXPECT_EQ(Application::persistentDataPath, folder_.path());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), content::kFirstScene);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "kage.log"));
}

TEST_F(GameHostTest, TheProfileOutlivesTheProcess) {
    {
        auto host = Start();
        ASSERT_TRUE(host);
        PlayerPrefs::SetString("PlayerName", "Kage");
        PlayerPrefs::SetInt("Cash", 250);
    }
    // The end of the block ended the first host and emptied PlayerPrefs, so the 250 read below
    // comes from the folder and not from memory.
    EXPECT_FALSE(PlayerPrefs::HasKey("Cash"));
    auto host = Start();
    ASSERT_TRUE(host);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Kage");
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 250);
}

TEST_F(GameHostTest, ASecondHostOfTheFolderIsRefusedUntilTheFirstEnds) {
    auto first = Start();
    ASSERT_TRUE(first);
    // Calls GameHost::Start directly, because the fixture's Start would count the expected refusal
    // as a failure.
    auto second = GameHost::Start(options_);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error(),
              "another Kage process is already using the data folder " + folder_.path().string());
    first.reset();
    EXPECT_TRUE(Start());
}

TEST_F(GameHostTest, AProfileThatCannotBeOpenedLivesInMemory) {
    // A directory under the database's name makes the open fail even when the tests run with
    // rights that ignore file permissions.
    std::filesystem::create_directory(folder_ / "profile.db");
    auto host = Start();
    ASSERT_TRUE(host);
    EXPECT_TRUE(Debug::Contains("The profile cannot be opened"));
    const std::string& why = PlayerPrefs::NotSavedReason();
    // rfind with position 0 can match only at the start, which makes it a prefix test; the text
    // after the colon is left open.
    EXPECT_EQ(why.rfind("Progress will not be saved this run: ", 0), 0u) << why;
    EXPECT_TRUE(Debug::Contains(why));
    PlayerPrefs::SetInt("Cash", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 5);
}

TEST_F(GameHostTest, ALogFileThatCannotBeOpenedLeavesTheLogInMemory) {
    std::filesystem::create_directory(folder_ / "kage.log");
    // Clears older entries so that the start message looked for below can only come from this
    // host.
    Debug::ClearRecent();
    ::testing::internal::CaptureStderr();
    auto host = Start();
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(host);
    // One newline means one line: the failure is reported once and nothing else goes to stderr.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("cannot open kage.log"), std::string::npos) << err;
    EXPECT_TRUE(Debug::Contains("Kage starting headless"));
}

TEST_F(GameHostTest, TemporariesOfInterruptedWritesAreRemovedAtStart) {
    // The names to be removed end in .tmp- and six characters. Those to be kept differ: a single
    // character after .tmp-, a directory, and a name without .tmp-.
    const std::vector<std::string> left = {"GameState.Gd.tmp-a1B2c3", "profile.db.tmp-XXXXXX"};
    const std::vector<std::string> kept = {"notes.tmp-1", "GameState.Gd.tmp-folder1",
                                           "GameState.Gd.damaged-1700000000"};
    for (const auto& name : left) ASSERT_TRUE(platform::AtomicFile::Replace(folder_ / name, "x"));
    ASSERT_TRUE(platform::AtomicFile::Replace(folder_ / kept[0], "x"));
    std::filesystem::create_directory(folder_ / kept[1]);
    ASSERT_TRUE(platform::AtomicFile::Replace(folder_ / kept[2], "x"));

    auto host = Start();
    ASSERT_TRUE(host);
    for (const auto& name : left) EXPECT_FALSE(std::filesystem::exists(folder_ / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(folder_ / name)) << name;
    EXPECT_TRUE(Debug::Contains("Removed 2 temporary files"));
}

TEST_F(GameHostTest, TheNetworkOptionAndTheSwitchFixTheReachability) {
    options_.network = NetworkReachability::ReachableViaCarrierDataNetwork;
    auto host = Start();
    ASSERT_TRUE(host);
    EXPECT_EQ(Application::internetReachability(),
              NetworkReachability::ReachableViaCarrierDataNetwork);
    // Switches a running host, so the value given by the option at the start is a first value and
    // not a lasting one.
    host->SetNetwork(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
}

TEST_F(GameHostTest, AHeadlessRunReplaysItsDraws) {
    // Each pass ends its host before the next begins, so equal lists mean that every start with
    // the same options seeds the generator alike.
    std::vector<int> draws[2];
    for (auto& run : draws) {
        auto host = Start();
        ASSERT_TRUE(host);
        for (int i = 0; i < 5; ++i) run.push_back(Random::Range(0, 1000000));
    }
    EXPECT_EQ(draws[0], draws[1]);
    options_.seed = 7;
    auto host = Start();
    ASSERT_TRUE(host);
    std::vector<int> seeded;
    for (int i = 0; i < 5; ++i) seeded.push_back(Random::Range(0, 1000000));
    // Five draws out of a million values each will practically never agree by chance, so equality
    // would mean that the seed was ignored.
    EXPECT_NE(seeded, draws[0]);
}

}  // namespace
}  // namespace kage
