#pragma once
// Where the game keeps the player's data (profile.db, GameState.Gd, analytics.jsonl, kage.log).
#include <filesystem>
#include <optional>

namespace kage::platform {

class DataFolder {
  public:
    // `override` (from --data-dir) if given, else $XDG_DATA_HOME/kage when that is an absolute
    // path, else $HOME/.local/share/kage (the account's home when $HOME is unset). Creates the
    // folder; a failure to create it is logged and shows up again when the folder is locked.
    [[nodiscard]] static std::filesystem::path Resolve(
        const std::optional<std::filesystem::path>& override);
    // The same folder, neither created nor checked.
    [[nodiscard]] static std::filesystem::path Locate(
        const std::optional<std::filesystem::path>& override);
};

}  // namespace kage::platform
