/*
 * Checks what SqliteKeyValueStore leaves on disk: which writes survive a close, a kill or a
 * refused value, and what Open does with a damaged file or log. Most scenarios write through one
 * store, end it by destruction or by SIGKILL in a forked child, then open the same path again and
 * compare Entries(). Damage is made by editing the files between the two opens, and LogCapture
 * records what the store reports meanwhile. A store has to be gone before its file is edited or
 * reopened, since its destructor still commits pending writes.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <regex>

#include "platform/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/kv/SqliteKeyValueStore.h"
#include "tests/platform/TempFolder.h"

namespace kage::platform {
namespace {

using Entries = std::vector<std::pair<std::string, StoredValue>>;

// Collects log lines while it lives. The sink holds a pointer to this object, so the destructor
// must uninstall it, and because it installs an empty sink rather than the previous one, captures
// cannot be nested.
class LogCapture {
  public:
    LogCapture() {
        SetLogSink([this](LogLevel level, std::string_view line) {
            lines.emplace_back(level, std::string(line));
        });
    }
    ~LogCapture() { SetLogSink({}); }

    std::vector<std::pair<LogLevel, std::string>> lines;
};

class SqliteKeyValueStoreTest : public ::testing::Test {
  protected:
    // On failure this records a test failure and returns null, so a test that goes on to use the
    // pointer relies on the open having worked.
    std::unique_ptr<SqliteKeyValueStore> Open() {
        auto opened = SqliteKeyValueStore::Open(file);
        EXPECT_TRUE(opened) << opened.error();
        return opened ? std::move(opened).value() : nullptr;
    }

    // Declared before file, whose initialiser reads it.
    test::TempFolder folder;
    std::filesystem::path file = folder / "profile.db";
};

TEST_F(SqliteKeyValueStoreTest, ReopenGivesBackEveryTypeExactly) {
    // Listed in key order, because Entries() returns sorted keys and is compared with this list
    // directly. PlayerName passes its length of 9 bytes explicitly: a plain C string would end at
    // the embedded zero, after "Nin".
    const Entries written = {
        {"", StoredValue::FromString("empty key")},
        {"Cash", StoredValue::FromInt(std::numeric_limits<int32_t>::min())},
        {"FAR", StoredValue::FromInt(std::numeric_limits<int32_t>::max())},
        {"NegativeZero", StoredValue::FromFloat(-0.0f)},
        {"PlayerName", StoredValue::FromString(std::string("Nin\0ja \xD8\xB3", 9))},
        {"Sensitivity", StoredValue::FromFloat(1.5f)},
        {"Tiny", StoredValue::FromFloat(std::numeric_limits<float>::denorm_min())},
        {"Unnamed", StoredValue::FromString("")},
    };
    {
        auto store = Open();
        for (const auto& [key, value] : written) {
            switch (value.type) {
                case ValueType::Int:
                    store->SetInt(key, value.intValue);
                    break;
                case ValueType::Float:
                    store->SetFloat(key, value.floatValue);
                    break;
                case ValueType::String:
                    store->SetString(key, value.stringValue);
                    break;
            }
        }
        ASSERT_TRUE(store->Commit());
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->Entries(), written);
    // Floating-point comparison treats -0.0 and 0.0 as equal, so the sign needs a check of its
    // own.
    EXPECT_TRUE(std::signbit(reopened->GetFloat("NegativeZero")));
}

TEST_F(SqliteKeyValueStoreTest, OnlyCommittedWritesOutliveAKilledProcess) {
    const pid_t child = fork();
    if (child == 0) {
        // The child opens its own store after the fork, because an SQLite connection must not be
        // carried across one.
        auto store = SqliteKeyValueStore::Open(file).value();
        store->SetInt("Cash", 100);
        store->SetInt("Mode", 1);
        store->Commit();
        store->DeleteKey("Cash");
        store->SetInt("Mode", 2);
        store->SetInt("Next", 3);
        // SIGKILL cannot be caught, so no destructor runs and the three changes since Commit()
        // stay uncommitted. An ordinary exit from this scope would have committed them.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The state at the commit: Cash is still there despite the later delete, Mode is 1 rather than
    // 2, and Next is absent.
    const Entries expected = {{"Cash", StoredValue::FromInt(100)},
                              {"Mode", StoredValue::FromInt(1)}};
    EXPECT_EQ(Open()->Entries(), expected);
}

TEST_F(SqliteKeyValueStoreTest, ACommitOfManyKeysKeepsEveryOne) {
    constexpr int kKeys = 1000;  // many more than one write statement takes
    {
        auto store = Open();
        for (int i = 0; i < kKeys; ++i) {
            store->SetInt("UnlockSword" + std::to_string(i), i);
        }
        ASSERT_TRUE(store->Commit());
    }
    auto reopened = Open();
    ASSERT_EQ(reopened->Entries().size(), static_cast<std::size_t>(kKeys));
    for (int i = 0; i < kKeys; ++i) {
        ASSERT_EQ(reopened->GetInt("UnlockSword" + std::to_string(i)), i);
    }
}

TEST_F(SqliteKeyValueStoreTest, DestructorCommitsPendingWrites) {
    // The temporary store is destroyed at the end of this statement, which commits the name before
    // the next line opens the file again.
    Open()->SetString("PlayerName", "Ninja");
    EXPECT_EQ(Open()->GetString("PlayerName"), "Ninja");
}

TEST_F(SqliteKeyValueStoreTest, DeleteAllThenSetsInOneCommitKeepOnlyTheNewSets) {
    {
        auto store = Open();
        store->SetInt("FirstRunNinja", 3);
        store->SetInt("Cash", 5000);
        store->SetString("PlayerName", "Old");
        ASSERT_TRUE(store->Commit());

        store->DeleteAll();
        // FirstRunNinja gets the value it already had on disk. It must be written again all the
        // same, since the erase in this commit removes the old row.
        store->SetInt("FirstRunNinja", 3);
        store->SetInt("Cash", 100);
        // Set and deleted within one commit, so it must leave no trace.
        store->SetInt("Temporary", 1);
        store->DeleteKey("Temporary");
        ASSERT_TRUE(store->Commit());
    }
    const Entries expected = {{"Cash", StoredValue::FromInt(100)},
                              {"FirstRunNinja", StoredValue::FromInt(3)}};
    EXPECT_EQ(Open()->Entries(), expected);
}

// Random writes, deletes, erase-alls, commits and reopens against the in-memory store.
TEST_F(SqliteKeyValueStoreTest, ReopenAlwaysShowsWhatTheStoreShowedBefore) {
    // A new seed for each run; the trace prints it on failure so that the same sequence can be
    // replayed.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Gives a number from 0 to n - 1, both included.
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    MemoryKeyValueStore model;
    auto store = Open();
    for (int step = 0; step < 3000; ++step) {
        // Only twelve keys, so that steps often hit a key that was set, deleted or retyped shortly
        // before.
        const std::string key = "k" + std::to_string(pick(12));
        const int value = pick(4);  // few values, so some sets store what is already there
        // Out of 20 equally likely picks, 1 erases all, 2 delete, 2 commit, 1 reopens, 3 set a
        // float, 3 set a string and the remaining 8 set an int.
        switch (pick(20)) {
            case 0:
                model.DeleteAll();
                store->DeleteAll();
                break;
            case 1:
            case 2:
                model.DeleteKey(key);
                store->DeleteKey(key);
                break;
            case 3:
            case 4:
                ASSERT_TRUE(store->Commit());
                break;
            case 5:
                // The old store must go first, so that its destructor commits before the new one
                // reads the file. Assigning Open() directly would open the second store while the
                // first still had pending writes.
                store.reset();
                store = Open();
                ASSERT_EQ(store->Entries(), model.Entries()) << "at step " << step;
                break;
            case 6:
            case 7:
            case 8:
                model.SetFloat(key, value * 0.5f);
                store->SetFloat(key, value * 0.5f);
                break;
            case 9:
            case 10:
            case 11:
                // A value of 0 gives an empty string here and 0.0 above. Both are stored entries,
                // which Entries() must tell apart from absent keys.
                model.SetString(key, std::string(value, 'x'));
                store->SetString(key, std::string(value, 'x'));
                break;
            default:
                model.SetInt(key, value);
                store->SetInt(key, value);
                break;
        }
    }
    store.reset();
    EXPECT_EQ(Open()->Entries(), model.Entries());
}

// Values no commit may carry: each is refused at once and the key keeps its old value.
struct Refused {
    const char* name;
    void (*write)(KeyValueStore&);
    // Text that the log line for the refusal must contain.
    const char* why;
};

// The two long cases are one byte over the limit: 1,048,577 bytes of text against 1,048,576, and a
// 257-byte key against 256.
const Refused kRefused[] = {
    {"NaN", [](KeyValueStore& s) { s.SetFloat("Sensitivity", std::nanf("")); }, "not a finite"},
    {"PlusInfinity",
     [](KeyValueStore& s) { s.SetFloat("Sensitivity", std::numeric_limits<float>::infinity()); },
     "not a finite"},
    {"MinusInfinity",
     [](KeyValueStore& s) { s.SetFloat("Sensitivity", -std::numeric_limits<float>::infinity()); },
     "not a finite"},
    {"LongText",
     [](KeyValueStore& s) { s.SetString("Sensitivity", std::string((1 << 20) + 1, 'x')); },
     "text is longer"},
    {"LongKey", [](KeyValueStore& s) { s.SetInt(std::string(257, 'k'), 1); }, "key is longer"},
};

TEST_F(SqliteKeyValueStoreTest, RefusedValuesNeverReachTheFile) {
    for (const Refused& refused : kRefused) {
        SCOPED_TRACE(refused.name);
        // Each case starts without the file of the case before.
        std::filesystem::remove(file);
        {
            auto store = Open();
            store->SetFloat("Sensitivity", 1.5f);
            store->SetInt("Cash", 100);
            ASSERT_TRUE(store->Commit());

            // Installed after the first commit, so it sees only the refused write and what follows
            // it. Declared after store, it is also destroyed first.
            LogCapture log;
            refused.write(*store);
            // The line is there before any commit, which shows that the setter itself refuses the
            // value.
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_EQ(log.lines[0].first, LogLevel::Error);
            EXPECT_NE(log.lines[0].second.find(refused.why), std::string::npos)
                << log.lines[0].second;
            // The message stays short even for the text of over a megabyte, so the refused value
            // is not copied into the log whole.
            EXPECT_LT(log.lines[0].second.size(), 300u);
            EXPECT_EQ(store->GetFloat("Sensitivity"), 1.5f);
            // One refused write must not block later ones: this commit succeeds and logs nothing
            // more.
            store->SetInt("Cash", 200);
            EXPECT_TRUE(store->Commit());
            EXPECT_EQ(log.lines.size(), 1u) << log.lines.back().second;
        }
        const Entries expected = {{"Cash", StoredValue::FromInt(200)},
                                  {"Sensitivity", StoredValue::FromFloat(1.5f)}};
        EXPECT_EQ(Open()->Entries(), expected);
    }
}

TEST_F(SqliteKeyValueStoreTest, ValuesAtTheLimitsAreKept) {
    // Exactly at both limits, the largest key and text that are accepted.
    const std::string key(256, 'k');
    const std::string text(1 << 20, 'x');
    {
        auto store = Open();
        store->SetString(key, text);
        ASSERT_TRUE(store->Commit());
    }
    EXPECT_EQ(Open()->GetString(key), text);
}

TEST_F(SqliteKeyValueStoreTest, OpenInAMissingFolderFails) {
    LogCapture log;
    auto opened = SqliteKeyValueStore::Open(folder / "missing" / "profile.db");
    ASSERT_FALSE(opened);
    // Open does not create the missing parent folder. It hands the failure back with the path in
    // it and leaves logging to the caller.
    EXPECT_NE(opened.error().find("missing/profile.db"), std::string::npos) << opened.error();
    EXPECT_TRUE(log.lines.empty());
}

// The files in `folder` whose name matches `pattern`, whose group 1 is the time of keeping.
std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& folder,
                                             const char* pattern, std::time_t before) {
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::smatch match;
        const std::string name = entry.path().filename().string();
        // The whole name must match, so the "-wal" companion of a file kept aside is not counted
        // as a second one.
        if (std::regex_match(name, match, std::regex(pattern))) {
            // The time in the name must lie between before and now, so callers have to read before
            // ahead of the Open that moves the file.
            EXPECT_GE(std::stol(match[1]), before);
            EXPECT_LE(std::stol(match[1]), std::time(nullptr));
            aside.push_back(entry.path());
        }
    }
    return aside;
}

// A writer killed right after a commit: its log holds the commit, not yet folded into the file.
void CommitAndKill(const std::filesystem::path& file) {
    const pid_t child = fork();
    if (child == 0) {
        auto store = SqliteKeyValueStore::Open(file).value();
        store->SetInt("Cash", 100);
        store->SetString("PlayerName", "Ninja");
        store->Commit();
        // A normal close would let SQLite fold the log into the file and delete it; the kill
        // leaves both as they are.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST_F(SqliteKeyValueStoreTest, EmptyFileBesideAHotLogIsKeptAsideWithItAndRecovered) {
    CommitAndKill(file);
    const std::filesystem::path wal = file.string() + "-wal";
    const std::vector<uint8_t> log = AtomicFile::ReadAll(wal).value();
    // An SQLite write-ahead log starts with a 32-byte header, so anything longer holds frames as
    // well.
    ASSERT_GT(log.size(), 32u);
    // With the database emptied, the log is the only place that still has the commit.
    std::filesystem::resize_file(file, 0);
    const std::time_t before = std::time(nullptr);
    LogCapture capture;

    const Entries committed = {{"Cash", StoredValue::FromInt(100)},
                               {"PlayerName", StoredValue::FromString("Ninja")}};
    EXPECT_EQ(Open()->Entries(), committed);
    const auto aside = KeptAside(folder.path(), R"(profile\.db\.damaged-(\d+))", before);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(aside[0]), 0u);
    // The log moves along with its database under a matching name, byte for byte as it was before
    // the open.
    EXPECT_EQ(AtomicFile::ReadAll(aside[0].string() + "-wal"), log);
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_NE(capture.lines[0].second.find("recovered 2 values"), std::string::npos)
        << capture.lines[0].second;
    EXPECT_EQ(Open()->Entries(), committed);  // written into the fresh file
}

TEST_F(SqliteKeyValueStoreTest, ReadCommittedSeesTheLogAndTouchesNoFile) {
    CommitAndKill(file);
    // Maps each file name to its contents, so a file that is added, removed or changed makes two
    // listings differ.
    const auto listing = [this] {
        std::map<std::string, std::optional<std::vector<uint8_t>>> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            files[entry.path().filename().string()] = AtomicFile::ReadAll(entry.path());
        }
        return files;
    };
    const auto before = listing();

    auto read = SqliteKeyValueStore::ReadCommitted(file);
    ASSERT_TRUE(read) << read.error();
    const Entries committed = {{"Cash", StoredValue::FromInt(100)},
                               {"PlayerName", StoredValue::FromString("Ninja")}};
    EXPECT_EQ(read.value(), committed);
    EXPECT_EQ(listing(), before);
    // A file that does not exist reads as an empty store, not as an error.
    EXPECT_EQ(SqliteKeyValueStore::ReadCommitted(folder / "missing.db").value(), Entries{});
}

TEST_F(SqliteKeyValueStoreTest, LogWithADamagedHeaderIsKeptAsideBeforeItIsDropped) {
    CommitAndKill(file);
    const std::filesystem::path wal = file.string() + "-wal";
    std::vector<uint8_t> log = AtomicFile::ReadAll(wal).value();
    log[20] ^= 0xFF;  // a salt: the header's checksum no longer matches
    ASSERT_TRUE(AtomicFile::Replace(wal, log));
    const std::time_t before = std::time(nullptr);
    LogCapture capture;

    ASSERT_TRUE(Open());
    // This pattern matches the log alone: here the log is set aside under its own name, not as the
    // companion of a moved database.
    const auto aside = KeptAside(folder.path(), R"(profile\.db-wal\.damaged-(\d+))", before);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(AtomicFile::ReadAll(aside[0]), log);
    ASSERT_FALSE(capture.lines.empty());
    EXPECT_NE(capture.lines[0].second.find("write-ahead log"), std::string::npos)
        << capture.lines[0].second;
}

// The game must learn at start that nothing can be written, not at its first commit.
TEST_F(SqliteKeyValueStoreTest, OpeningOnAFullDiskFails) {
    // Leaves a valid profile behind, so the child fails for want of space and the last check can
    // show that its failed open did no harm.
    Open()->SetInt("Cash", 100);
    const pid_t child = fork();
    if (child == 0) {
        // Exceeding the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // makes the write fail with an error that Open can report.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit full{1, 1};  // no file may grow past one byte: a full disk
        // The limit applies to the child alone, so the parent can still write to the file
        // afterwards.
        setrlimit(RLIMIT_FSIZE, &full);
        SetLogSink([](LogLevel, std::string_view) {});
        // _exit skips the test framework's cleanup, which belongs to the parent. Status 1 means
        // that Open refused.
        _exit(SqliteKeyValueStore::Open(file) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the store opened on a full disk";
    EXPECT_EQ(Open()->GetInt("Cash"), 100);
}

// Ways a profile file can be unreadable; each writes `file`.
void WriteGarbage(const std::filesystem::path& file) {
    // A fixed seed, so the garbage is the same in each run.
    std::mt19937 random(7);
    std::string bytes(4096, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    ASSERT_TRUE(AtomicFile::Replace(file, bytes));
}

// Works on the file through a plain SQLite connection, past the store's own checks. It returns
// void because the ASSERT macros can only be used in such functions.
void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The table has the store's own table name but other columns, so finding the name is not enough to
// accept the file.
void WriteForeignTable(const std::filesystem::path& file) {
    RunSql(file, "CREATE TABLE prefs (a, b); INSERT INTO prefs VALUES (1, 2);");
}

void WriteNewerSchema(const std::filesystem::path& file) {
    // The temporary store commits and closes at the end of this statement, before RunSql opens the
    // same file.
    SqliteKeyValueStore::Open(file).value()->SetInt("Cash", 1);
    RunSql(file, "PRAGMA user_version = 2");
}

void WriteUnknownValueType(const std::filesystem::path& file) {
    SqliteKeyValueStore::Open(file).value()->SetInt("Cash", 1);
    // The Cash row stays valid, yet this single row with an unknown type makes the whole file
    // count as damaged.
    RunSql(file, "INSERT INTO prefs VALUES ('Odd', 9, x'00')");
}

void WriteCorruptPages(const std::filesystem::path& file) {
    {
        // The inner scope closes the store, so that the rows are in the main file when it is read
        // below.
        auto store = SqliteKeyValueStore::Open(file).value();
        for (int i = 0; i < 2000; ++i) {
            store->SetString("key" + std::to_string(i), std::string(40, 'v'));
        }
    }
    std::vector<uint8_t> bytes = AtomicFile::ReadAll(file).value();
    ASSERT_GT(bytes.size(), 8 * 4096u);
    // Overwrites bytes 8,192 to 24,575. The start of the file, with the SQLite header, stays
    // intact, so the damage shows only further in.
    std::fill(bytes.begin() + 2 * 4096, bytes.begin() + 6 * 4096, 0x5A);
    ASSERT_TRUE(AtomicFile::Replace(file, bytes));
}

struct Damage {
    const char* name;
    void (*write)(const std::filesystem::path&);
};

class DamagedProfileTest : public SqliteKeyValueStoreTest,
                           public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedProfileTest, IsKeptAsideLoggedAndReplacedByAFreshStore) {
    GetParam().write(file);
    // Read before Open, which moves the file away; the copy kept aside must equal these bytes.
    const std::vector<uint8_t> damaged = AtomicFile::ReadAll(file).value();
    const std::time_t before = std::time(nullptr);
    LogCapture log;

    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->Entries().empty());

    const auto aside = KeptAside(folder.path(), R"(profile\.db\.damaged-(\d+))", before);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(AtomicFile::ReadAll(aside[0]), damaged);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, LogLevel::Error);
    EXPECT_NE(log.lines[0].second.find("damaged"), std::string::npos) << log.lines[0].second;
    // The log line names the file kept aside, so whoever reads it can find the old data.
    EXPECT_NE(log.lines[0].second.find(aside[0].string()), std::string::npos)
        << log.lines[0].second;

    // The replacement must be a working store: the value survives a reopen, and that reopen finds
    // no damage, so the log still has one line.
    store->SetInt("Cash", 100);
    store.reset();
    EXPECT_EQ(Open()->GetInt("Cash"), 100);
    EXPECT_EQ(log.lines.size(), 1u);
}

// Each name becomes part of a test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedProfileTest,
                         ::testing::Values(Damage{"NotADatabase", WriteGarbage},
                                           Damage{"ForeignTable", WriteForeignTable},
                                           Damage{"NewerSchema", WriteNewerSchema},
                                           Damage{"UnknownValueType", WriteUnknownValueType},
                                           Damage{"CorruptPages", WriteCorruptPages}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kage::platform
