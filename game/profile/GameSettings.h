#pragma once
// The game's settings asset, content/data/settings.json: service hosts, ad and analytics
// configuration. Read once per run; a missing or malformed file logs one error line and every
// section reads empty.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kage {

class GameSettings {
public:
    // The named top-level section, or an empty object.
    [[nodiscard]] static const nlohmann::json& Section(std::string_view name);
    // A text entry of a section, if it is there and is text.
    [[nodiscard]] static std::optional<std::string> Text(std::string_view section, std::string_view key);
};

}  // namespace kage
