/*
 * Holds the one in-memory copy of the save record and moves it to and from disk through
 * PlayerDataFile. Awake claims the instance, loads, then makes the object outlast scene changes.
 * Load leaves a usable record whatever it finds: the file's content, or default flags that are
 * written out at once.
 */
#include "game/profile/PlayerDataController.h"

#include <string>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/profile/PlayerDataFile.h"
#include "platform/files/DamagedFile.h"

namespace kage {
namespace {

std::filesystem::path SavePath() {
    return PlayerDataFile::PathIn(Application::persistentDataPath);
}

// Keeps an unreadable save aside for inspection; the next Save writes a fresh one in its place.
void SetAside(const std::filesystem::path& file, const std::string& why) {
    // The move can fail as well; the log line then carries that reason, and loading goes on with a
    // fresh record.
    auto aside = platform::DamagedFile::MoveAside(file);
    Debug::LogError("Save file " + file.string() + " cannot be read (" + why + "); " +
                    (aside ? "kept as " + aside.value().string()
                           : "could not keep it aside (" + aside.error() + ")") +
                    " and started afresh");
}

}  // namespace

void PlayerDataController::Awake() {
    // The first controller keeps its record; a later one must not read or write anything.
    if (instance) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    Load();
    SceneManager::DontDestroyOnLoad(gameObject());
}

void PlayerDataController::Load() {
    const std::filesystem::path file = SavePath();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        playerData = PlayerDataSerializeable{};
        Save();
        return;
    }
    Debug::Log("Path " + Application::persistentDataPath.string() + std::string(fileName));
    auto read = PlayerDataFile::Read(file);
    if (read) {
        playerData = read.value();
        return;
    }
    // Must come before the Save below, which would otherwise replace the unreadable file and lose
    // its content.
    SetAside(file, read.error());
    playerData = PlayerDataSerializeable{};
    Save();
}

void PlayerDataController::Save() {
    const std::filesystem::path file = SavePath();
    auto written = PlayerDataFile::Write(file, playerData);
    // A failed write is logged and not reported to the caller. The flags stay in memory, and since
    // Save writes the whole record, a later success includes them.
    if (!written) {
        Debug::LogError("Save file " + file.string() + " not written: " + written.error());
    }
}

}  // namespace kage
