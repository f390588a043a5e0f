#pragma once
// The language database as a JSON asset, read and written without the engine (the authoring
// tool and the fuzz target use it directly):
//
//   { "database": [ { "word": "play",
//                     "wordTranslation": [ { "country": "German", "meaning": "Spielen" } ] } ],
//     "data": [ { "translatedTo": 65535, "word": "play" } ],
//     "successfullDownloaded": 1,
//     "sourceLanguage": "English" }
//
// Languages are written by member name. A missing (or null) list empties both lists, as the
// filler would find them; anything else of the wrong type makes the asset damaged, and so does
// a successfullDownloaded larger than either list.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "game/localization/LanguageDatabase.h"
#include "platform/Result.h"

namespace kage {

struct LoadedLanguageDatabase {
    LanguageDatabase database;
    bool listsMissing = false;  // a list was absent: both lists were replaced by empty ones
};

class LanguageDatabaseAsset {
  public:
    // The database of a parsed asset, or why it is damaged.
    [[nodiscard]] static platform::Result<LoadedLanguageDatabase> Read(const nlohmann::json& asset);
    // The same, from the asset's text.
    [[nodiscard]] static platform::Result<LoadedLanguageDatabase> Parse(std::string_view text);
    // The asset's text, fields in declaration order, indented by two spaces.
    [[nodiscard]] static std::string Write(const LanguageDatabase& database);
};

}  // namespace kage
