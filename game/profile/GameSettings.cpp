/*
 * Loads the settings file on first use and answers lookups from that copy, with an empty object or
 * nullopt when the entry is absent or of another type.
 */
#include "game/profile/GameSettings.h"

#include "engine/scene/Resources.h"

namespace kage {
namespace {

const nlohmann::json& Loaded() {
    static const nlohmann::json settings = [] {
        auto file = Resources::LoadContentFile("data/settings.json");
        return file && file->is_object() ? *file : nlohmann::json::object();
    }();
    return settings;
}

}  // namespace

const nlohmann::json& GameSettings::Section(std::string_view name) {
    // Static because a reference to it is returned and must outlive the call.
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = Loaded().find(name);
    return it != Loaded().end() && it->is_object() ? *it : empty;
}

std::optional<std::string> GameSettings::Text(std::string_view section, std::string_view key) {
    const nlohmann::json& s = Section(section);
    auto it = s.find(key);
    if (it == s.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace kage
