/*
 * Replaces whole files through a temporary that is renamed over the target, and reads them back
 * with a size limit. Replace makes the temporary's bytes durable before the rename and the folder
 * entry durable after it, so the order of the steps carries the guarantee. RemoveTemporaries
 * recognises leftovers by the same mark that Replace puts in the name.
 */
#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <string>

namespace kage::platform {
namespace {

// Reads errno, so call it before any other system call can change it.
std::string SystemError(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// write() may take just part of the bytes, so the span shrinks by what was taken until it is
// empty. A signal that interrupts the call before anything is written just repeats it.
bool WriteFully(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

// Without this the rename itself may not survive a power cut.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Writes, flushes and closes the temporary; the caller removes it if this fails.
bool WriteTemporary(int fd, std::span<const uint8_t> bytes) {
    const bool written = WriteFully(fd, bytes) && ::fsync(fd) == 0;
    // close() stands first so that it runs even when writing failed; its own failure counts as a
    // failed write.
    return ::close(fd) == 0 && written;
}

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryUniqueChars = 6;  // the XXXXXX of mkstemp

// Exactly six characters must follow the last mark, and something must precede it: "a.tmp-Ab12Cd"
// has 12 - 1 - 5 = 6 and matches, while ".tmp-Ab12Cd" does not.
bool IsTemporaryName(std::string_view name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    return mark != std::string_view::npos && mark > 0 &&
           name.size() - mark - kTemporaryMark.size() == kTemporaryUniqueChars;
}

}  // namespace

Result<bool> AtomicFile::Replace(const std::filesystem::path& file,
                                 std::span<const uint8_t> bytes) {
    // A bare file name has an empty parent path, which open() would reject; "." names the same
    // folder.
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // The temporary shares the target's folder because rename() cannot cross file systems.
    std::string pattern = file.string() + std::string(kTemporaryMark) + "XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return Result<bool>::Fail(SystemError("cannot create a temporary beside", file));
    }
    const std::filesystem::path temporary = pattern;
    if (!WriteTemporary(fd, bytes) || ::rename(temporary.c_str(), file.c_str()) != 0) {
        // The message is built before unlink(), which may overwrite errno.
        std::string error = SystemError("cannot write", file);
        ::unlink(temporary.c_str());
        return Result<bool>::Fail(std::move(error));
    }
    if (!SyncFolder(folder)) {
        return Result<bool>::Fail(SystemError("cannot flush the folder", folder));
    }
    return Result<bool>::Ok(true);
}

Result<bool> AtomicFile::Replace(const std::filesystem::path& file, std::string_view text) {
    return Replace(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> AtomicFile::ReadAll(const std::filesystem::path& file) {
    auto read = Read(file, std::numeric_limits<std::size_t>::max());
    return read ? std::optional(std::move(read).value()) : std::nullopt;
}

Result<std::vector<uint8_t>> AtomicFile::Read(const std::filesystem::path& file,
                                              std::size_t maxBytes) {
    using R = Result<std::vector<uint8_t>>;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return R::Fail(SystemError("cannot read", file));
    }
    std::vector<uint8_t> bytes;
    uint8_t buffer[16 * 1024];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            std::string error = SystemError("cannot read", file);
            ::close(fd);
            return R::Fail(std::move(error));
        }
        // Compares with the room left, which cannot overflow since bytes.size() never exceeds
        // maxBytes. With a limit of 20000, a first read of 16384 leaves 3616, and a next read of
        // 4000 fails.
        if (static_cast<std::size_t>(n) > maxBytes - bytes.size()) {
            ::close(fd);
            return R::Fail(file.string() + " is larger than " + std::to_string(maxBytes) +
                           " bytes");
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return R::Ok(std::move(bytes));
}

int AtomicFile::RemoveTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    // With an error code a missing folder yields an empty loop and a result of 0 instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (IsTemporaryName(entry.path().filename().string()) && entry.is_regular_file(error) &&
            std::filesystem::remove(entry.path(), error)) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace kage::platform
