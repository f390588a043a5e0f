#pragma once
// The set-up the window run and the headless driver share: the data folder and its lock, the
// log file, the profile store, the random seed, the network and the game's content with its
// first scene. One GameHost lives for the whole process; its destruction saves the profile
// and releases everything it set up.
#include <filesystem>
#include <memory>
#include <string>

#include "app/kage/HostOptions.h"
#include "platform/Result.h"
#include "platform/files/DataFolderLock.h"
#include "platform/net/FixedReachability.h"
#include "platform/net/NetworkReachability.h"

namespace kage {

class GameHost {
  public:
    // The seed of a headless run without --seed, so runs replay.
    static constexpr uint64_t kHeadlessSeed = 1;

    // Sets the game up and makes its first scene the active one (a first, zero-length frame
    // activates it). Fails only when another process holds the data folder; the error is the
    // lock's own message.
    [[nodiscard]] static platform::Result<std::unique_ptr<GameHost>> Start(
        const HostOptions& options);

    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    [[nodiscard]] const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // Fixes the device's reachability from now on; the machine's own is no longer read.
    void SetNetwork(platform::NetworkReachability reachability);

  private:
    GameHost(std::filesystem::path dataFolder, platform::DataFolderLock lock);

    void OpenLog(bool headless);
    void RemoveTemporaries();
    void OpenProfile();
    void SeedRandom(const HostOptions& options);
    void ChooseNetwork(const HostOptions& options);
    void LoadContent(const std::string& firstScene);

    std::filesystem::path dataFolder_;
    platform::DataFolderLock lock_;
    std::shared_ptr<platform::FixedReachability> fixedNetwork_;
};

}  // namespace kage
