/*
 * Takes an exclusive lock on an open folder descriptor and ties it to one object. Moves hand the
 * descriptor on, and whichever object holds it last closes it.
 */
#include "platform/files/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace kage::platform {

Result<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder) {
    // The folder itself, not a file in it: a lock file deleted behind the game's back would
    // let a second game in.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return Result<DataFolderLock>::Fail("cannot lock the data folder " + folder.string() +
                                            ": " + std::strerror(errno));
    }
    // flock() ties the lock to this open descriptor and its duplicates; O_CLOEXEC above keeps a
    // program started with exec from holding it further.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close() may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return Result<DataFolderLock>::Fail(
                "another Kage process is already using the data folder " + folder.string());
        }
        return Result<DataFolderLock>::Fail("cannot lock the data folder " + folder.string() +
                                            ": " + std::strerror(error));
    }
    return Result<DataFolderLock>::Ok(DataFolderLock(fd));
}

// The source is left with -1, so its destructor closes nothing and the lock survives the move.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is given up before the other is taken over; the self-assignment
        // test keeps an object from dropping its own.
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    Release();
}

// Closing the descriptor releases the lock.
void DataFolderLock::Release() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace kage::platform
