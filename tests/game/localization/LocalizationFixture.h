/*
 * Builds the data and the manager that the localization tests share, and filters the log down to
 * its errors.
 */
#pragma once
// A small language database and a scene with its language manager, for the localization tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/localization/LanguageDatabase.h"
#include "game/localization/LanguageManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {

// Each call builds a new database, so a test may add words without affecting another. The gaps
// matter: tests rely on "play" having no Italian meaning.
inline std::shared_ptr<LanguageDatabase> SmallDatabase() {
    auto db = std::make_shared<LanguageDatabase>();
    db->database = {
        {"play",
         {{Languages::Arabic, "العب"},
          {Languages::English, "Play"},
          {Languages::French, "Jouer"},
          {Languages::German, "Spielen"},
          {Languages::Turkish, "Oyna"},
          {Languages::Urdu, "کھیلیں"}}},
        {"level 12", {{Languages::Arabic, "المستوى 12"}, {Languages::Urdu, "لیول 12"}}},
        {"mission", {{Languages::Arabic, "المُهِمَّة"}, {Languages::German, "Mission"}}},
    };
    return db;
}

inline LanguageManager& AddManager(std::shared_ptr<LanguageDatabase> db,
                                   std::string name = "LanguageManager") {
    auto& manager = GameObject::Create(std::move(name)).AddComponent<LanguageManager>();
    // Set after AddComponent returns, so the manager wakes without this database.
    manager.database = std::move(db);
    return manager;
}

inline std::vector<std::string> ErrorLines() {
    std::vector<std::string> errors;
    // Reads back at most kRingSize recent lines; errors older than that are not found.
    for (const auto& line : Debug::Recent(Debug::kRingSize)) {
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    }
    return errors;
}

}  // namespace kage::testing
