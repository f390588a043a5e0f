// kage-profile on a temporary data folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/DataFolderLock.h"
#include "platform/kv/SqliteKeyValueStore.h"
#include "tests/app/tools/RunTool.h"
#include "tests/platform/TempFolder.h"

namespace kage {
namespace {

using testing::ToolRun;

class ProfileToolTest : public ::testing::Test {
  protected:
    ToolRun Profile(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", data.path().string()});
        return testing::RunTool("kage-profile", args, scratch.path());
    }

    // What the game would read at its next start.
    std::optional<platform::StoredValue> Stored(const std::string& key) {
        auto store = platform::SqliteKeyValueStore::Open(data / "profile.db");
        EXPECT_TRUE(store) << store.error();
        return store ? store.value()->Find(key) : std::nullopt;
    }

    platform::test::TempFolder data;
    platform::test::TempFolder scratch;
};

TEST_F(ProfileToolTest, SetListGetAndDelete) {
    EXPECT_EQ(Profile({"set", "int", "Cash", "100"}).status, 0);
    EXPECT_EQ(Profile({"set", "float", "Sensitivity", "1.5"}).status, 0);
    EXPECT_EQ(Profile({"set", "string", "PlayerName", "Ninja \"Kage\""}).status, 0);
    EXPECT_EQ(Stored("Cash"), platform::StoredValue::FromInt(100));
    EXPECT_EQ(Stored("Sensitivity"), platform::StoredValue::FromFloat(1.5f));

    const ToolRun list = Profile({"list"});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out,
              "Cash int 100\n"
              "PlayerName string \"Ninja \\\"Kage\\\"\"\n"
              "Sensitivity float 1.5\n");

    const ToolRun get = Profile({"get", "Cash"});
    EXPECT_EQ(get.status, 0);
    EXPECT_EQ(get.out, "int 100\n");

    EXPECT_EQ(Profile({"delete", "Cash"}).status, 0);
    EXPECT_FALSE(Stored("Cash"));
    const ToolRun absent = Profile({"get", "Cash"});
    EXPECT_EQ(absent.status, 1);
    EXPECT_EQ(absent.out, "absent\n");
    const ToolRun again = Profile({"delete", "Cash"});
    EXPECT_NE(again.status, 0);
    EXPECT_NE(again.err.find("no key Cash"), std::string::npos) << again.err;
}

TEST_F(ProfileToolTest, ValueThatIsNotOfItsTypeWritesNothing) {
    ASSERT_EQ(Profile({"set", "int", "Cash", "100"}).status, 0);
    const std::vector<std::vector<std::string>> bad = {
        {"set", "int", "Cash", "lots"},       {"set", "int", "Cash", "12x"},
        {"set", "int", "Cash", "3000000000"}, {"set", "int", "Cash", "1.5"},
        {"set", "float", "Cash", "fast"},     {"set", "float", "Cash", "inf"},
        {"set", "bool", "Cash", "1"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[1] + " " + args[3]);
        const ToolRun run = Profile(args);
        EXPECT_NE(run.status, 0);
        EXPECT_FALSE(run.err.empty());
        EXPECT_EQ(Stored("Cash"), platform::StoredValue::FromInt(100));
    }
    EXPECT_NE(Profile({"set", "int", "Cash", "lots"}).err.find("\"lots\" is not a 32-bit integer"),
              std::string::npos);
}

TEST_F(ProfileToolTest, RefusesWhileTheGameHoldsTheDataFolder) {
    auto game = platform::DataFolderLock::Acquire(data.path());
    ASSERT_TRUE(game) << game.error();
    const ToolRun run = Profile({"set", "int", "Cash", "100"});
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("another Kage process"), std::string::npos) << run.err;
    EXPECT_NE(Profile({"list"}).status, 0);

    game = platform::DataFolderLock::Acquire(scratch.path());  // the game quits
    EXPECT_EQ(Profile({"list"}).out, "");
}

TEST_F(ProfileToolTest, EraseAllNeedsYes) {
    ASSERT_EQ(Profile({"set", "int", "Cash", "100"}).status, 0);
    const ToolRun refused = Profile({"erase-all"});
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.err.find("--yes"), std::string::npos) << refused.err;
    EXPECT_TRUE(Stored("Cash"));

    EXPECT_EQ(Profile({"erase-all", "--yes"}).status, 0);
    EXPECT_FALSE(Stored("Cash"));
}

}  // namespace
}  // namespace kage
