#pragma once
// The save file's format: one PlayerDataSerializeable as an NRBF class record of six Boolean
// members. Shared by PlayerDataController and the kage-save tool.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "game/profile/PlayerDataSerializeable.h"
#include "platform/Result.h"

namespace kage {

class PlayerDataFile {
  public:
    static constexpr std::string_view className = "PlayerDataSerializeable";
    static constexpr std::string_view libraryName =
        "Kage, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    struct Member {
        std::string_view name;
        bool PlayerDataSerializeable::*flag;
    };
    // The record's members in file order.
    static constexpr std::array<Member, 6> members = {{
        {"claimedFirstDailyReward", &PlayerDataSerializeable::claimedFirstDailyReward},
        {"usedMainMenuBefore", &PlayerDataSerializeable::usedMainMenuBefore},
        {"clickedCharacterSelection", &PlayerDataSerializeable::clickedCharacterSelection},
        {"usedWeaponSelectionBefore", &PlayerDataSerializeable::usedWeaponSelectionBefore},
        {"isFirstTimeOnModeSelection", &PlayerDataSerializeable::isFirstTimeOnModeSelection},
        {"isFirstTimeOnLevelSelection", &PlayerDataSerializeable::isFirstTimeOnLevelSelection},
    }};

    // A record is a few hundred bytes; a larger file is refused unread.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    // `folder` followed by PlayerDataController::fileName, joined as text.
    [[nodiscard]] static std::filesystem::path PathIn(const std::filesystem::path& folder);

    [[nodiscard]] static std::vector<uint8_t> Encode(const PlayerDataSerializeable& data);
    // Members are found by name, so any member order reads; extra members are ignored.
    // Fails on a malformed stream, another class name, or a member missing or not a Boolean.
    [[nodiscard]] static platform::Result<PlayerDataSerializeable> Decode(
        std::span<const uint8_t> bytes);

    // Decode of the whole file; a missing, unreadable or too large file fails too.
    [[nodiscard]] static platform::Result<PlayerDataSerializeable> Read(
        const std::filesystem::path& file);
    // Replaces the file atomically.
    [[nodiscard]] static platform::Result<bool> Write(const std::filesystem::path& file,
                                                      const PlayerDataSerializeable& data);
};

}  // namespace kage
