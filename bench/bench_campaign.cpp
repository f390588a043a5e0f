// The whole first campaign as a player sits through it: bench/campaign/campaign.kage (twenty won
// missions in a row from a fresh profile, through the menu and each results screen's Next)
// played by the headless driver in this process, in a fresh data folder. Prints
//   ratio campaign_game_time_vs_wall_time   the driver's game clock (the 1/60 s frames it fed,
//                                           what a player would have sat through) over the wall
//                                           time they took; the aim is above 20
//   ratio campaign_peak_mb_vs_150           the process's peak resident memory in MB over 150;
//                                           below 1 is within the budget
// Usage: bench_campaign [SCRIPT]; Google Benchmark flags (make bench passes some) are ignored.
// Exit status 1 when the script fails (its error is printed) or the data folder cannot be made.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/kage/Driver.h"
#include "app/kage/GameHost.h"
#include "bench/RatioReporter.h"
#include "engine/core/Time.h"

namespace {

constexpr double kPeakBudgetMb = 150;

std::filesystem::path ScriptFrom(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]).rfind("--", 0) != 0) return argv[i];
    }
    return KAGE_CAMPAIGN_SCRIPT;
}

double PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux gives kilobytes
}

// The last line the driver answered: the error that stopped the script.
std::string LastLine(const std::string& answers) {
    auto end = answers.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    auto begin = answers.rfind('\n', end);
    return answers.substr(begin == std::string::npos ? 0 : begin + 1, end + 1 - (begin + 1));
}

struct Run {
    bool ok = false;
    std::string lastAnswer;
    double wallSeconds = 0;
    // Read before the host goes, which resets the engine's clocks.
    long long frames = 0;
    double clockSeconds = 0;
    double gameSeconds = 0;
};

Run PlayCampaign(const std::filesystem::path& script, const std::filesystem::path& data) {
    std::ifstream in(script);
    if (!in) return {false, "cannot read the script " + script.string()};
    kage::HostOptions options;
    options.headless = true;
    options.dataDir = data;
    const auto started = std::chrono::steady_clock::now();
    auto host = kage::GameHost::Start(options);
    if (!host) return {false, host.error()};
    kage::DriverContext context(data, [&host](kage::platform::NetworkReachability r) {
        host.value()->SetNetwork(r);
    });
    context.SetScriptFolder(script.parent_path());
    kage::Driver driver(std::move(context));
    std::ostringstream answers;
    Run run;
    run.ok = driver.Run(in, answers, kage::ErrorPolicy::Stop) == kage::ExitStatus::Ok;
    run.lastAnswer = LastLine(answers.str());
    run.frames = kage::Time::frameCount;
    run.clockSeconds = kage::Time::realtimeSinceStartup;
    run.gameSeconds = kage::Time::time;
    host.value().reset();
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path script = std::filesystem::absolute(ScriptFrom(argc, argv));
    std::string folder = (std::filesystem::temp_directory_path() / "kage-campaign.XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        std::cerr << "bench_campaign: cannot make a data folder in /tmp\n";
        return 1;
    }
    const Run run = PlayCampaign(script, folder);
    std::filesystem::remove_all(folder);
    if (!run.ok) {
        std::cerr << "bench_campaign: " << script.string() << " stopped at: " << run.lastAnswer
                  << "\n";
        return 1;
    }
    std::printf("campaign: %lld frames, %.1f s on the game clock (%.1f s of scaled game time), "
                "%.2f s wall\n",
                run.frames, run.clockSeconds, run.gameSeconds, run.wallSeconds);
    kage::bench::PrintRatio("campaign_game_time_vs_wall_time", run.clockSeconds, run.wallSeconds);
    kage::bench::PrintRatio("campaign_peak_mb_vs_150", PeakResidentMb(), kPeakBudgetMb);
    return 0;
}
