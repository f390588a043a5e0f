/*
 * Checks that a data folder can be locked by one process at a time. The test process holds the
 * lock while OtherProcessTries() forks a child that attempts to take it and sends the error text
 * back through a pipe. The child's exit code tells whether it got the lock.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "platform/files/DataFolderLock.h"
#include "tests/platform/TempFolder.h"

namespace kage::platform {
namespace {

// What another process gets when it tries the lock: nothing on success, else the error.
std::optional<std::string> OtherProcessTries(const std::filesystem::path& folder) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        auto lock = DataFolderLock::Acquire(folder);
        const std::string& error = lock.error();
        const bool written =
            write(fds[1], error.data(), error.size()) == static_cast<ssize_t>(error.size());
        // 0 means the lock was taken, 1 that it was refused and the message sent, and 2 that
        // sending failed. _exit keeps the child from running the test program's own exit handlers.
        _exit(lock ? 0 : (written ? 1 : 2));
    }
    // The parent's copy of the write end must be closed, or the read loop below would never see
    // the end of the data.
    close(fds[1]);
    std::string error;
    char buffer[256];
    ssize_t n = 0;
    // The message may arrive in pieces. It is read to the end before waitpid, so the child cannot
    // be stuck on a full pipe.
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
        error.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return std::nullopt;
    }
    return error;
}

TEST(DataFolderLockTest, SecondProcessIsTurnedAwayWithAClearMessage) {
    test::TempFolder folder;
    auto lock = DataFolderLock::Acquire(folder.path());
    ASSERT_TRUE(lock) << lock.error();

    EXPECT_EQ(OtherProcessTries(folder.path()),
              "another Kage process is already using the data folder " + folder.path().string());
}

TEST(DataFolderLockTest, EmptyingTheFolderDoesNotLetASecondProcessIn) {
    test::TempFolder folder;
    auto lock = DataFolderLock::Acquire(folder.path());
    ASSERT_TRUE(lock) << lock.error();
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        // The folder itself stays, and the lock has to hold without any file inside it.
        std::filesystem::remove_all(entry.path());  // kage.lock among them, if there is one
    }
    EXPECT_TRUE(OtherProcessTries(folder.path()).has_value());
}

TEST(DataFolderLockTest, LockFollowsAMoveAndEndsWithItsLastOwner) {
    test::TempFolder folder;
    auto acquired = DataFolderLock::Acquire(folder.path());
    ASSERT_TRUE(acquired);
    {
        DataFolderLock moved = std::move(acquired).value();
        acquired = Result<DataFolderLock>::Fail("moved away");  // destroys the moved-from lock
        // Destroying the moved-from object must not have released the lock that `moved` now owns.
        EXPECT_TRUE(OtherProcessTries(folder.path()).has_value());
    }
    // `moved` is gone at the end of the block, so the child can take the lock.
    EXPECT_EQ(OtherProcessTries(folder.path()), std::nullopt);
}

TEST(DataFolderLockTest, MissingFolderFails) {
    test::TempFolder folder;
    auto lock = DataFolderLock::Acquire(folder / "missing");
    ASSERT_FALSE(lock);
    EXPECT_NE(lock.error().find("cannot lock the data folder"), std::string::npos) << lock.error();
}

}  // namespace
}  // namespace kage::platform
