/*
 * Turns reachability values into words and back through one table, so both directions use the same
 * spelling.
 */
#include "platform/net/NetworkReachability.h"

#include <array>
#include <utility>

namespace kage::platform {
namespace {

constexpr std::array<std::pair<NetworkReachability, std::string_view>, 3> kNames = {{
    {NetworkReachability::NotReachable, "offline"},
    {NetworkReachability::ReachableViaCarrierDataNetwork, "carrier"},
    {NetworkReachability::ReachableViaLocalAreaNetwork, "lan"},
}};

}  // namespace

std::optional<NetworkReachability> ParseReachability(std::string_view word) {
    for (const auto& [value, name] : kNames) {
        if (name == word) {
            return value;
        }
    }
    return std::nullopt;
}

std::string_view ReachabilityName(NetworkReachability reachability) {
    for (const auto& [value, name] : kNames) {
        if (value == reachability) {
            return name;
        }
    }
    // Reached only by a value outside the table, such as a cast integer, which then reads the same
    // as NotReachable.
    return "offline";
}

}  // namespace kage::platform
