#pragma once
// Reads a level file (content/levels/NAME.json). A file that cannot be read, or a field of the
// wrong kind, gives an error that names the file and the field; nothing is half-read.
#include <filesystem>
#include <string_view>

#include "content/world/LevelData.h"
#include "platform/Result.h"

namespace kage::content {

class LevelFile {
  public:
    [[nodiscard]] static platform::Result<LevelData> Read(const std::filesystem::path& file);
    // content/levels/NAME.json of the game's content folder.
    [[nodiscard]] static platform::Result<LevelData> ReadNamed(std::string_view name);
    [[nodiscard]] static platform::Result<LevelData> Parse(const nlohmann::json& json);
};

}  // namespace kage::content
