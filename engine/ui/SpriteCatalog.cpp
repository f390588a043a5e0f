/*
 * Loads the sprite table from a JSON content file and answers lookups by name. The first Find runs
 * Load, which passes each entry through ParseSprite and keeps those it accepts; later calls search
 * the same map. If the file cannot be loaded or has no sprites object, the map stays empty for the
 * rest of the run and lookups give nullptr.
 */
#include "engine/ui/SpriteCatalog.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/scene/Resources.h"

namespace kage {
namespace {

using Catalog = std::map<std::string, SpriteInfo, std::less<>>;

bool ParseSprite(const nlohmann::json& entry, SpriteInfo& out) {
    if (!entry.is_object()) return false;
    auto color = entry.find("color");
    auto size = entry.find("size");
    if (color == entry.end() || !color->is_string()) return false;
    if (size == entry.end() || !size->is_array() || size->size() != 2 || !(*size)[0].is_number() ||
        !(*size)[1].is_number()) {
        return false;
    }
    out.color = Color::FromHex(color->get<std::string>().c_str());
    out.size = {(*size)[0].get<float>(), (*size)[1].get<float>()};
    out.glyph = entry.value("glyph", "");
    out.shape = entry.value("shape", "");
    return true;
}

Catalog Load() {
    Catalog catalog;
    auto json = Resources::LoadContentFile("data/sprites.json");
    if (!json) return catalog;
    auto sprites = json->find("sprites");
    if (sprites == json->end() || !sprites->is_object()) {
        Debug::LogError("data/sprites.json has no \"sprites\" object");
        return catalog;
    }
    for (const auto& [name, entry] : sprites->items()) {
        SpriteInfo info;
        if (ParseSprite(entry, info)) {
            catalog.emplace(name, std::move(info));
        } else {
            Debug::LogWarning("Sprite '" + name + "' in data/sprites.json is malformed; skipped");
        }
    }
    return catalog;
}

}  // namespace

const SpriteInfo* SpriteCatalog::Find(std::string_view name) {
    // Filled once and never changed afterwards, which keeps the returned pointers valid. The map's
    // std::less<> comparison lets the string_view be searched for without building a std::string.
    static const Catalog catalog = Load();
    auto it = catalog.find(name);
    return it == catalog.end() ? nullptr : &it->second;
}

}  // namespace kage
