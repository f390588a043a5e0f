#pragma once
// The persistent key-value settings store as game code sees it. Reads come from memory;
// writes reach memory at once and are committed to disk at the end of the frame, before a
// scene change and on quit.
#include <memory>
#include <string>
#include <string_view>

#include "platform/kv/KeyValueStore.h"

namespace kage {

class PlayerPrefs {
public:
    // Puts a store behind the facade (the host opens <data>/profile.db). Until then an
    // in-memory store is used.
    static void Use(std::unique_ptr<platform::KeyValueStore> store);
    // Puts an in-memory store behind the facade because the profile cannot be kept this run;
    // `why` is the line the game tells the player.
    static void UseUnsaved(std::string why);
    // That line, or empty while the profile is saved.
    [[nodiscard]] static const std::string& NotSavedReason();
    [[nodiscard]] static platform::KeyValueStore& Store();

    [[nodiscard]] static int GetInt(std::string_view key);
    [[nodiscard]] static float GetFloat(std::string_view key);
    [[nodiscard]] static std::string GetString(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Commits pending writes now.
    static void Save();
};

}  // namespace kage
