#pragma once
// Whole-file writes that readers and crashes see either before or after, never half done.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace kage::platform {

class AtomicFile {
  public:
    // Writes a temporary file beside `file`, flushes it to disk, renames it over `file` and
    // flushes the folder. On failure `file` is untouched and the temporary removed. The new
    // file is readable and writable by its owner only.
    [[nodiscard]] static Result<bool> Replace(const std::filesystem::path& file,
                                              std::span<const uint8_t> bytes);
    [[nodiscard]] static Result<bool> Replace(const std::filesystem::path& file,
                                              std::string_view text);

    // The whole file, or nothing when it is missing or cannot be read.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> ReadAll(
        const std::filesystem::path& file);
    // The whole file if it holds at most `maxBytes`; a larger one fails without being read
    // further, so a huge or endless file costs no memory.
    [[nodiscard]] static Result<std::vector<uint8_t>> Read(const std::filesystem::path& file,
                                                           std::size_t maxBytes);

    // Removes what interrupted writes left in `folder` (files named "*.tmp-XXXXXX"); call
    // only while no write can be under way there. Returns how many were removed.
    static int RemoveTemporaries(const std::filesystem::path& folder);
};

}  // namespace kage::platform
