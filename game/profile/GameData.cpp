/*
 * Reads the designer's JSON asset into one immutable record that later callers share. Load asks
 * Read for the record when the cache is empty; Read checks the shape of the file and Parse copies
 * the fields one by one. The first bad field throws, and Read turns that into one log line and an
 * empty record, so a half-filled record never reaches a caller.
 */
#include "game/profile/GameData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/scene/Resources.h"

namespace kage {
namespace {

constexpr std::string_view kAsset = "data/GameData.json";

// A function-local static is created on first use, so it does not depend on the initialization
// order of other source files. Load and Unload change it through the returned reference.
std::shared_ptr<const GameData>& Cached() {
    static std::shared_ptr<const GameData> cached;
    return cached;
}

// Every field is required: a designer's typo shows up as an error line, not as a silent zero.
template <class T>
void Field(const nlohmann::json& json, const char* name, T& field) {
    const auto it = json.find(name);
    if (it == json.end()) throw std::runtime_error(std::string(name) + " is missing");
    try {
        it->get_to(field);
    } catch (const nlohmann::json::exception& e) {
        // The JSON library's exceptions do not derive from std::runtime_error, which is what Read
        // catches, so they are rethrown as that type with the field's name in front.
        throw std::runtime_error(std::string(name) + ": " + e.what());
    }
}

GameData Parse(const nlohmann::json& json) {
    GameData d;
    Field(json, "levelObjectives_StoryOne", d.levelObjectives_StoryOne);
    Field(json, "levelHints_StoryOne", d.levelHints_StoryOne);
    Field(json, "levelName_StoryOne", d.levelName_StoryOne);
    Field(json, "levelCash_StoryOne", d.levelCash_StoryOne);
    Field(json, "energyCostOfLevel_StoryOne", d.energyCostOfLevel_StoryOne);
    Field(json, "levelObjectives_StoryTwo", d.levelObjectives_StoryTwo);
    Field(json, "levelHints_StoryTwo", d.levelHints_StoryTwo);
    Field(json, "levelName_StoryTwo", d.levelName_StoryTwo);
    Field(json, "levelCash_StoryTwo", d.levelCash_StoryTwo);
    Field(json, "energyCostOfLevel_StoryTwo", d.energyCostOfLevel_StoryTwo);
    Field(json, "defendBaseModeObjective", d.defendBaseModeObjective);
    Field(json, "zombieModeObjective", d.zombieModeObjective);
    Field(json, "teamBattleModeObjective", d.teamBattleModeObjective);
    Field(json, "skipLevelPrice", d.skipLevelPrice);
    Field(json, "levelExperience", d.levelExperience);
    Field(json, "characterPrices", d.characterPrices);
    Field(json, "axePrices", d.axePrices);
    Field(json, "clubPrices", d.clubPrices);
    Field(json, "macePrices", d.macePrices);
    Field(json, "swordPrices", d.swordPrices);
    Field(json, "hammerPrices", d.hammerPrices);
    Field(json, "bowPrices", d.bowPrices);
    Field(json, "warriorWithoutHorse", d.warriorWithoutHorse);
    Field(json, "cameraWarriorWithHorse", d.cameraWarriorWithHorse);
    return d;
}

// Resources logs a missing or unparsable file itself; only a wrong shape is logged here.
GameData Read() {
    const auto json = Resources::LoadContentFile(kAsset);
    if (!json) {
        return {};
    }
    // Without this test a file holding an array would be reported as missing its first field.
    if (!json->is_object()) {
        Debug::LogError("GameData asset " + std::string(kAsset) + " is not a JSON object");
        return {};
    }
    try {
        return Parse(*json);
    } catch (const std::runtime_error& e) {
        Debug::LogError("GameData asset " + std::string(kAsset) + " is malformed: " + e.what());
        return {};
    }
}

}  // namespace

std::shared_ptr<const GameData> GameData::Load() {
    if (!Cached()) {
        // The empty record of a failed read is cached too, so the asset is not read again until
        // Unload.
        Cached() = std::make_shared<const GameData>(Read());
    }
    return Cached();
}

void GameData::Unload() {
    // Drops the cache's own share; callers that still hold the old record keep it alive and
    // unchanged.
    Cached().reset();
}

}  // namespace kage
