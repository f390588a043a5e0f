/*
 * Checks the mapping between words and NetworkReachability values, the settable FixedReachability,
 * and SystemReachability, which works out its answer from kernel files. For the last one, each
 * Machine row is written to a temporary folder as a route table plus one operstate file per
 * interface, and the reader is pointed at that folder instead of the real /proc and /sys.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/net/FixedReachability.h"
#include "platform/net/SystemReachability.h"
#include "tests/platform/TempFolder.h"

namespace kage::platform {
namespace {

using enum NetworkReachability;

TEST(ReachabilityTest, ParsesTheThreeWordsAndNothingElse) {
    // The match is exact: other case, a trailing space and the empty string all give nullopt.
    const std::pair<const char*, std::optional<NetworkReachability>> cases[] = {
        {"lan", ReachableViaLocalAreaNetwork},
        {"carrier", ReachableViaCarrierDataNetwork},
        {"offline", NotReachable},
        {"LAN", std::nullopt},
        {"wifi", std::nullopt},
        {"", std::nullopt},
        {"lan ", std::nullopt},
    };
    for (const auto& [word, expected] : cases) {
        EXPECT_EQ(ParseReachability(word), expected) << '"' << word << '"';
    }
    // Each value must survive the trip to its name and back, which keeps the two functions in
    // step.
    for (NetworkReachability r :
         {NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork}) {
        EXPECT_EQ(ParseReachability(ReachabilityName(r)), r);
    }
}

TEST(ReachabilityTest, FixedReachabilityAnswersWhatItWasLastSetTo) {
    FixedReachability fixed(ReachableViaLocalAreaNetwork);
    EXPECT_EQ(fixed.Current(), ReachableViaLocalAreaNetwork);
    fixed.Set(NotReachable);
    EXPECT_EQ(fixed.Current(), NotReachable);
}

// A fake /proc and /sys: the route table and each interface's operstate.
struct Machine {
    const char* what;
    std::vector<std::string> routes;  // lines of <proc>/net/route after its title line
    // Interface name to the word in its operstate file.
    std::map<std::string, std::string> operstate;
    NetworkReachability expected;
};

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // An ofstream does not create missing folders. The temporary stream below closes at the end of
    // its statement, so the text is on file before a reader opens it.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

const char* const kRouteTitles =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

std::string Route(const std::string& iface, const char* destination, const char* flags, int metric,
                  const char* mask) {
    // Columns follow kRouteTitles. The kernel prints addresses as hex words, so on a little-endian
    // machine the bytes read backwards: mask 00FFFFFF is 255.255.255.0. In the flags, bit 1 means
    // up and bit 2 means gateway, so 0003 is both.
    return iface + "\t" + destination + "\t0102A8C0\t" + flags + "\t0\t0\t" +
           std::to_string(metric) + "\t" + mask + "\t0\t0\t0\n";
}

std::string Default(const std::string& iface, int metric = 100) {
    // A zero destination with a zero mask matches every address, which makes this a default route.
    return Route(iface, "00000000", "0003", metric, "00000000");
}

TEST(ReachabilityTest, SystemReachabilityFollowsTheBestDefaultRoute) {
    // An up route that is not a default one. It comes first in "wired", so the reader must look
    // past it, and alone in "no default route" it is not enough.
    const std::string subnet = Route("eth0", "0002A8C0", "0001", 100, "00FFFFFF");
    // Metric decides, not position: wwp0s20 at 50 beats wlan0 at 600 although it is listed second.
    // An interface that is down loses even with the better metric, while "unknown", as on ppp0,
    // still counts as usable. "route not up" has flags 0002, a gateway without the up bit.
    const Machine machines[] = {
        {"wired", {subnet, Default("eth0")}, {{"eth0", "up"}}, ReachableViaLocalAreaNetwork},
        {"wifi", {Default("wlp2s0")}, {{"wlp2s0", "up"}}, ReachableViaLocalAreaNetwork},
        {"modem", {Default("wwan0")}, {{"wwan0", "up"}}, ReachableViaCarrierDataNetwork},
        {"phone link",
         {Default("rmnet_data0")},
         {{"rmnet_data0", "up"}},
         ReachableViaCarrierDataNetwork},
        {"dial-up", {Default("ppp0")}, {{"ppp0", "unknown"}}, ReachableViaCarrierDataNetwork},
        {"lowest metric wins",
         {Default("wlan0", 600), Default("wwp0s20", 50)},
         {{"wlan0", "up"}, {"wwp0s20", "up"}},
         ReachableViaCarrierDataNetwork},
        {"down interface skipped",
         {Default("wwan0", 50), Default("wlan0", 600)},
         {{"wwan0", "down"}, {"wlan0", "up"}},
         ReachableViaLocalAreaNetwork},
        {"no default route", {subnet}, {{"eth0", "up"}}, NotReachable},
        {"default route down", {Default("eth0")}, {{"eth0", "down"}}, NotReachable},
        {"route not up",
         {Route("eth0", "00000000", "0002", 0, "00000000")},
         {{"eth0", "up"}},
         NotReachable},
        {"empty table", {}, {}, NotReachable},
    };
    for (const Machine& m : machines) {
        SCOPED_TRACE(m.what);
        // A new folder for each row, so no interface file is left over from the one before.
        test::TempFolder root;
        std::string table = kRouteTitles;
        for (const std::string& line : m.routes) {
            table += line;
        }
        WriteFile(root / "proc/net/route", table);
        for (const auto& [iface, state] : m.operstate) {
            // The newline mirrors the real files; the reader has to cope with it to recognise the
            // word.
            WriteFile(root / "sys/class/net" / iface / "operstate", state + "\n");
        }
        SystemReachability system(root / "proc", root / "sys");
        EXPECT_EQ(system.Current(), m.expected);
    }
}

TEST(ReachabilityTest, SystemReachabilityWithoutKernelFilesIsNotReachable) {
    test::TempFolder root;
    // The folder is empty, so neither the route table nor any interface file exists.
    EXPECT_EQ(SystemReachability(root / "proc", root / "sys").Current(), NotReachable);
}

}  // namespace
}  // namespace kage::platform
