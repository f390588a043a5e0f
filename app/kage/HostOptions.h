#pragma once
// The command-line options both the window and the headless run start the game with.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/net/NetworkReachability.h"

namespace kage {

struct HostOptions {
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;          // --data-dir
    std::optional<uint64_t> seed;                          // --seed
    std::optional<platform::NetworkReachability> network;  // --network
    std::optional<std::string> scene;                      // --scene: start there, not at boot
};

}  // namespace kage
