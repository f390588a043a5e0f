#pragma once
// How the device reaches the internet, and the words --network and the driver's `net` use.
#include <optional>
#include <string_view>

namespace kage::platform {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// "lan", "carrier" or "offline"; anything else (other case included) gives nothing.
[[nodiscard]] std::optional<NetworkReachability> ParseReachability(std::string_view word);
// The word ParseReachability reads back.
[[nodiscard]] std::string_view ReachabilityName(NetworkReachability reachability);

}  // namespace kage::platform
