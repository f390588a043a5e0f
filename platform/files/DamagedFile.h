#pragma once
// Keeps an unreadable file for inspection instead of overwriting it: the file is renamed to
// "<file>.damaged-<unix time>", with ".1", ".2", ... added when that name is taken, so a
// second damage never replaces the copy of the first.
#include <filesystem>

#include "platform/Result.h"

namespace kage::platform {

class DamagedFile {
  public:
    // A free name for a kept-aside copy of `file`.
    [[nodiscard]] static std::filesystem::path AsidePath(const std::filesystem::path& file);
    // Renames `file` to AsidePath(file) and returns the new name.
    [[nodiscard]] static Result<std::filesystem::path> MoveAside(const std::filesystem::path& file);
};

}  // namespace kage::platform
