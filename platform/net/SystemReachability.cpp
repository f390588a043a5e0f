/*
 * Works out the reachability afresh at each call by scanning the route table once and keeping the
 * best usable default route. ParseDefaultRoute filters the lines, InterfaceIsUp checks the
 * interface, and IsCarrier classifies the winner by name alone.
 */
#include "platform/net/SystemReachability.h"

#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace kage::platform {
namespace {

constexpr unsigned long kRouteUp = 0x1;  // RTF_UP

constexpr std::array<std::string_view, 4> kCarrierPrefixes = {"wwan", "wwp", "rmnet", "ppp"};

struct DefaultRoute {
    std::string interface;
    unsigned long metric = 0;
};

// One line of the route table: Iface Destination Gateway Flags RefCnt Use Metric Mask ...
// with the addresses and flags in hex.
std::optional<DefaultRoute> ParseDefaultRoute(const std::string& line) {
    std::istringstream in(line);
    DefaultRoute route;
    std::string destination;
    std::string gateway;
    std::string mask;
    // The table writes flags in hex and the metric in decimal. std::hex stays in force until
    // std::dec; without that a metric of 100 would read as 256.
    unsigned long flags = 0;
    unsigned long refCount = 0;
    unsigned long use = 0;
    in >> route.interface >> destination >> gateway >> std::hex >> flags >> std::dec >> refCount >>
        use >> route.metric >> mask;
    // A short line or a bad number leaves the stream failed. Both zeros are needed: destination 0
    // with a nonzero mask covers only part of the address space.
    if (!in || destination != "00000000" || mask != "00000000" || (flags & kRouteUp) == 0) {
        return std::nullopt;
    }
    return route;
}

bool IsCarrier(std::string_view interface) {
    for (std::string_view prefix : kCarrierPrefixes) {
        if (interface.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

}  // namespace

SystemReachability::SystemReachability(std::filesystem::path procRoot,
                                       std::filesystem::path sysRoot)
    : procRoot_(std::move(procRoot)), sysRoot_(std::move(sysRoot)) {}

NetworkReachability SystemReachability::Current() {
    std::ifstream table(procRoot_ / "net" / "route");
    std::optional<DefaultRoute> best;
    std::string line;
    // If the file can't be opened, this and the loop read nothing, and the result is NotReachable.
    std::getline(table, line);  // column titles
    while (std::getline(table, line)) {
        std::optional<DefaultRoute> route = ParseDefaultRoute(line);
        // The strict comparison keeps the earlier of two routes with equal metrics. The interface
        // is checked last, so its file is read only for a route that would win.
        if (route && (!best || route->metric < best->metric) && InterfaceIsUp(route->interface)) {
            best = std::move(route);
        }
    }
    if (!best) {
        return NetworkReachability::NotReachable;
    }
    return IsCarrier(best->interface) ? NetworkReachability::ReachableViaCarrierDataNetwork
                                      : NetworkReachability::ReachableViaLocalAreaNetwork;
}

// Point-to-point links (ppp, many modems) report "unknown" while they carry traffic.
bool SystemReachability::InterfaceIsUp(const std::string& name) const {
    // The name becomes one path component below, so it must not point to another folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        return false;
    }
    std::ifstream file(sysRoot_ / "class" / "net" / name / "operstate");
    std::string state;
    // A missing file leaves the state empty, which counts as down.
    file >> state;
    return state == "up" || state == "unknown";
}

}  // namespace kage::platform
