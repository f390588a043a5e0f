#pragma once
// Keeps other game processes out of a data folder: an exclusive lock on the folder itself,
// held while the object lives; nothing is written into the folder. The operating system drops it
// when the process dies, so a crash never leaves the folder locked.
#include <filesystem>

#include "platform/Result.h"

namespace kage::platform {

class DataFolderLock {
  public:
    // Fails at once, without waiting, when another process holds the lock: the error reads
    // "another Kage process is already using the data folder <folder>".
    [[nodiscard]] static Result<DataFolderLock> Acquire(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    void Release();

    int fd_ = -1;
};

}  // namespace kage::platform
