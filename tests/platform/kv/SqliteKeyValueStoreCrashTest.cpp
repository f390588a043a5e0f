// A writer process is killed at random moments while it commits frame after frame; every
// frame it reported finished must survive, whole, in a file that opens cleanly.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/Log.h"
#include "platform/kv/SqliteKeyValueStore.h"
#include "tests/platform/TempFolder.h"

namespace kage::platform {
namespace {

constexpr int kRounds = 30;
constexpr int kSlots = 5;

// Each frame overwrites the slots and adds one key of its own, so a frame that was torn
// shows as slots of mixed frames, and a lost one as a missing key.
std::string FrameKey(int frame) {
    return "frame" + std::to_string(frame);
}
std::string SlotKey(int slot) {
    return "slot" + std::to_string(slot);
}
int SlotValue(int frame, int slot) {
    return frame * 10 + slot;
}

[[noreturn]] void WriteFramesForever(const std::filesystem::path& file, int report) {
    auto opened = SqliteKeyValueStore::Open(file);
    if (!opened) {
        _exit(2);
    }
    SqliteKeyValueStore& store = *opened.value();
    for (int frame = store.GetInt("lastFrame") + 1;; ++frame) {
        for (int slot = 0; slot < kSlots; ++slot) {
            store.SetInt(SlotKey(slot), SlotValue(frame, slot));
        }
        store.SetInt(FrameKey(frame), frame);
        store.SetInt("lastFrame", frame);
        if (!store.Commit() || write(report, &frame, sizeof frame) != sizeof frame) {
            _exit(3);
        }
    }
}

// Starts a writer, kills it a random while after its first finished frame, and returns the
// last frame it reported.
int RunAndKillWriter(const std::filesystem::path& file, std::mt19937& random) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        WriteFramesForever(file, fds[1]);
    }
    close(fds[1]);
    int frame = 0;
    int last = 0;
    if (read(fds[0], &frame, sizeof frame) == sizeof frame) {
        last = frame;
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30'000)(random)));
    }
    kill(child, SIGKILL);
    while (read(fds[0], &frame, sizeof frame) == sizeof frame) {
        last = frame;
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status))
        << "writer exited by itself with status " << WEXITSTATUS(status);
    return last;
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string verdict;
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] != nullptr ? values[0] : "null";
            return 0;
        },
        &verdict, nullptr);
    sqlite3_close(db);
    return verdict;
}

TEST(SqliteKeyValueStoreCrashTest, KilledWriterKeepsEveryReportedFrameWhole) {
    test::TempFolder folder;
    const std::filesystem::path file = folder / "profile.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    int reported = 0;
    for (int round = 0; round < kRounds; ++round) {
        const int last = RunAndKillWriter(file, random);
        ASSERT_GE(last, reported) << "round " << round << " went back in time";
        reported = last;
    }
    ASSERT_GT(reported, kRounds) << "the writer hardly ran";

    EXPECT_EQ(IntegrityCheck(file), "ok");
    std::vector<std::string> errors;
    SetLogSink([&](LogLevel, std::string_view line) { errors.emplace_back(line); });
    auto store = SqliteKeyValueStore::Open(file).value();
    SetLogSink({});
    EXPECT_TRUE(errors.empty()) << errors.front();

    // A frame may have committed after its report was lost with the process: never before.
    const int last = store->GetInt("lastFrame");
    EXPECT_GE(last, reported);
    for (int frame = 1; frame <= last; ++frame) {
        ASSERT_EQ(store->GetInt(FrameKey(frame)), frame) << "frame " << frame << " of " << reported;
    }
    EXPECT_FALSE(store->HasKey(FrameKey(last + 1)));
    for (int slot = 0; slot < kSlots; ++slot) {
        EXPECT_EQ(store->GetInt(SlotKey(slot)), SlotValue(last, slot)) << "slot " << slot;
    }
}

}  // namespace
}  // namespace kage::platform
