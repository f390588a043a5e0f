// kage-profile on a temporary data folder.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/files/DataFolderLock.h"
#include "platform/kv/SqliteKeyValueStore.h"
#include "tests/app/tools/RunTool.h"
#include "tests/platform/TempFolder.h"

namespace kage {
namespace {

using testing::ToolRun;

// The tests run the built kage-profile binary as a process of its own against a temporary data
// folder, then judge it by exit status, captured output and what is left on disk. Profile() goes
// in through the command line, while Stored() opens the same profile.db directly, so a write is
// confirmed apart from the tool's own report. GoogleTest makes a new fixture object for each test,
// so keys set in one do not reach the next.
class ProfileToolTest : public ::testing::Test {
  protected:
    ToolRun Profile(std::vector<std::string> args) {
        // The folder option goes in front of the subcommand: {"get", "Cash"} runs as --data-dir,
        // the folder, get, Cash.
        args.insert(args.begin(), {"--data-dir", data.path().string()});
        return testing::RunTool("kage-profile", args, scratch.path());
    }

    // What the game would read at its next start.
    std::optional<platform::StoredValue> Stored(const std::string& key) {
        // The store is a local, so it is gone again before the next tool process starts.
        auto store = platform::SqliteKeyValueStore::Open(data / "profile.db");
        EXPECT_TRUE(store) << store.error();
        // A failed open also returns nullopt, like an absent key, but the expectation above has
        // then already failed the test.
        return store ? store.value()->Find(key) : std::nullopt;
    }

    platform::test::TempFolder data;
    // Separate from `data` because the runner keeps a standard error file here, which would
    // otherwise turn up when the data folder's contents are compared.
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
    // The keys were set as Cash, Sensitivity, PlayerName, so this order shows that the listing is
    // sorted by key. Quotes inside a string value come out with a backslash.
    EXPECT_EQ(list.out,
              "\"Cash\" int 100\n"
              "\"PlayerName\" string \"Ninja \\\"Kage\\\"\"\n"
              "\"Sensitivity\" float 1.5\n");

    const ToolRun get = Profile({"get", "Cash"});
    EXPECT_EQ(get.status, 0);
    EXPECT_EQ(get.out, "int 100\n");

    EXPECT_EQ(Profile({"delete", "Cash"}).status, 0);
    EXPECT_FALSE(Stored("Cash"));
    // Asking for an absent key answers on standard output with status 1, whereas deleting one is
    // an error that names the key.
    const ToolRun absent = Profile({"get", "Cash"});
    EXPECT_EQ(absent.status, 1);
    EXPECT_EQ(absent.out, "absent\n");
    const ToolRun again = Profile({"delete", "Cash"});
    EXPECT_NE(again.status, 0);
    EXPECT_NE(again.err.find("no key Cash"), std::string::npos) << again.err;
}

TEST_F(ProfileToolTest, ValueThatIsNotOfItsTypeWritesNothing) {
    ASSERT_EQ(Profile({"set", "int", "Cash", "100"}).status, 0);
    // 3000000000 is above 2147483647, the largest 32-bit integer. 12x starts with a valid number,
    // so parsing must reach the end of the text, and inf is refused although common float parsers
    // accept it.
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
        // Checked after each case, so a write is pinned to the input that caused it. A value of
        // another type would differ from the integer 100 too.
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
    // Reading needs the folder lock as much as writing does.
    EXPECT_NE(Profile({"list"}).status, 0);

    // Assigning over the result drops the lock on the data folder; the one it now holds is on a
    // folder the tool is not pointed at.
    game = platform::DataFolderLock::Acquire(scratch.path());  // the game quits
    EXPECT_EQ(Profile({"list"}).out, "");
}

// Every file of the folder with its bytes.
std::map<std::string, std::vector<uint8_t>> Contents(const std::filesystem::path& folder) {
    // A file that cannot be read still gets an entry, with no bytes, so added and removed files
    // change the map as surely as altered ones.
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] =
            platform::AtomicFile::ReadAll(entry.path()).value_or(std::vector<uint8_t>{});
    }
    return files;
}

TEST_F(ProfileToolTest, AKeyCannotForgeALineOfTheList) {
    {
        // The surrounding braces end the store's life before the tool opens the same database.
        auto store = platform::SqliteKeyValueStore::Open(data / "profile.db");
        ASSERT_TRUE(store);
        store.value()->SetInt("Cash int 100\n\"Energy", 3);
    }
    const ToolRun list = Profile({"list"});
    EXPECT_EQ(list.status, 0) << list.err;
    // Printed raw, the key would read as two rows, "Cash int 100 and "Energy" int 3. Escaping the
    // line break and the quote keeps it to one.
    EXPECT_EQ(list.out, "\"Cash int 100\\n\\\"Energy\" int 3\n");
}

TEST_F(ProfileToolTest, ReadingADamagedProfileSaysSoAndChangesNothing) {
    // A SQLite file starts with a fixed header, which 4096 letters x do not have.
    ASSERT_TRUE(platform::AtomicFile::Replace(data / "profile.db", std::string(4096, 'x')));
    const auto before = Contents(data.path());
    using Args = std::vector<std::string>;
    for (const Args& args : std::vector<Args>{{"list"}, {"get", "Cash"}}) {
        SCOPED_TRACE(args[0]);
        const ToolRun run = Profile(args);
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("is damaged"), std::string::npos) << run.err;
        EXPECT_EQ(Contents(data.path()), before);
    }
}

TEST_F(ProfileToolTest, ReadingASoundProfileChangesNothing) {
    ASSERT_EQ(Profile({"set", "int", "Cash", "100"}).status, 0);
    // Taken after the set, so that creating the database does not count as a change.
    const auto before = Contents(data.path());
    EXPECT_EQ(Profile({"get", "Cash"}).out, "int 100\n");
    EXPECT_EQ(Profile({"list"}).status, 0);
    EXPECT_EQ(Contents(data.path()), before);
}

TEST_F(ProfileToolTest, AMissingDataFolderIsAnErrorAndStaysMissing) {
    const std::filesystem::path missing = scratch / "no-such-folder";
    using Args = std::vector<std::string>;
    for (const Args& args :
         std::vector<Args>{{"list"}, {"get", "Cash"}, {"set", "int", "Cash", "1"}}) {
        SCOPED_TRACE(args[0]);
        // Built by hand because Profile() would put the existing data folder in.
        std::vector<std::string> full = {"--data-dir", missing.string()};
        full.insert(full.end(), args.begin(), args.end());
        const ToolRun run = testing::RunTool("kage-profile", full, scratch.path());
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.err.find("no data folder"), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(missing));
    }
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
