#pragma once
// JSON assets of the game's content folder. Resources::Load("LanguageDB/LanguageDatabase")
// reads <content>/Resources/LanguageDB/LanguageDatabase.json.
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kage {

class Resources {
public:
    // The content folder: set by the host, else the build's content folder.
    static void SetContentRoot(std::filesystem::path root);
    [[nodiscard]] static const std::filesystem::path& ContentRoot();

    // An asset under <content>/Resources, without the .json ending. Missing or malformed:
    // an error line and nullopt.
    [[nodiscard]] static std::optional<nlohmann::json> Load(std::string_view path);
    // A JSON file relative to the content folder ("data/GameData.json").
    [[nodiscard]] static std::optional<nlohmann::json> LoadContentFile(std::string_view relativePath);
};

}  // namespace kage
