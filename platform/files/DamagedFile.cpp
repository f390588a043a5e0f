/*
 * Finds an unused timestamped name beside a file and renames the file to it.
 */
#include "platform/files/DamagedFile.h"

#include <ctime>
#include <string>
#include <system_error>

namespace kage::platform {

std::filesystem::path DamagedFile::AsidePath(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged-" + std::to_string(std::time(nullptr));
    std::filesystem::path aside = base;
    std::error_code error;
    // symlink_status does not follow links, so a dangling link also counts as taken. If
    // "p.damaged-100" and "p.damaged-100.1" exist, the result is "p.damaged-100.2".
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++n) {
        aside = base + "." + std::to_string(n);
    }
    return aside;
}

Result<std::filesystem::path> DamagedFile::MoveAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = AsidePath(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        return Result<std::filesystem::path>::Fail(error.message());
    }
    return Result<std::filesystem::path>::Ok(aside);
}

}  // namespace kage::platform
