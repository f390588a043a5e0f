// kage: the game in a window, or headless, driven by a script or the terminal.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/kage/Driver.h"
#include "app/kage/ExitStatus.h"
#include "app/kage/GameHost.h"
#include "app/kage/WindowLoop.h"
#include "engine/render/Window.h"

namespace {

using kage::ExitStatus;
using kage::ToInt;

// What the command line asks for. Without a script, a headless run reads its commands from
// standard input.
struct CommandLineOptions {
    kage::HostOptions host;
    std::optional<std::string> script;
};

// `scriptFolder` is where the script's includes are read from.
int RunHeadless(kage::GameHost& host, std::istream& in, kage::ErrorPolicy policy,
                const std::filesystem::path& scriptFolder = {}) {
    // The callback holds the host by reference, so the host must outlive the driver that receives
    // this context. Run keeps it in a local until the driver has returned.
    kage::DriverContext context(
        host.dataFolder(), [&host](kage::platform::NetworkReachability r) { host.SetNetwork(r); });
    // This has to happen before the next line moves the context into the driver; afterwards the
    // local one must not be used.
    context.SetScriptFolder(scriptFolder);
    kage::Driver driver(std::move(context));
    return ToInt(driver.Run(in, std::cout, policy));
}

// Checks what can fail cheaply first: the display, then the script, and only then starts the host.
// A missing display or an unreadable script therefore ends the run without the game having
// started.
int Run(const CommandLineOptions& options) {
    if (!options.host.headless && !kage::Window::DisplayAvailable()) {
        std::cout << "kage: no display found; run `kage --headless` to drive the game from a "
                     "script or the "
                     "terminal (see docs/driver.md)"
                  << std::endl;
        // A machine without a display gets a hint on standard output and a success status.
        return ToInt(ExitStatus::Ok);
    }
    std::ifstream script;
    if (options.script) {
        script.open(*options.script);
        if (!script) {
            std::cerr << "kage: cannot read the script " << *options.script << std::endl;
            return ToInt(ExitStatus::BadCommandLine);
        }
    }
    auto host = kage::GameHost::Start(options.host);
    if (!host) {
        std::cerr << "kage: " << host.error() << std::endl;
        return ToInt(ExitStatus::DataFolderInUse);
    }
    // The windowed path returns from this block either way, so the code below runs headless only.
    if (!options.host.headless) {
        if (kage::WindowLoop::Run()) return ToInt(ExitStatus::Ok);
        std::cerr << "kage: the window cannot be opened; see kage.log in "
                  << host.value()->dataFolder() << std::endl;
        return ToInt(ExitStatus::NoWindow);
    }
    if (options.script) {
        // A script stops at its first error, while the terminal session below carries on after
        // one. Includes are read from the script's own folder: `tests/menu.txt` gives `tests`, and
        // a bare `menu.txt` gives an empty path.
        return RunHeadless(*host.value(), script, kage::ErrorPolicy::Stop,
                           std::filesystem::path(*options.script).parent_path());
    }
    return RunHeadless(*host.value(), std::cin, kage::ErrorPolicy::Continue);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Kage: a ninja action game. Without --headless it opens a window."};
    CommandLineOptions options;
    // These locals take the parsed values and are copied into the options after parsing, if their
    // option was given. An absent --seed thus keeps the host's own default, while an explicit
    // `--seed 0` is passed on.
    std::string dataDir;
    uint64_t seed = 0;
    std::string network;
    auto* headless = app.add_flag("--headless", options.host.headless,
                                  "Run without a window, reading driver commands");
    auto* dataDirOption =
        app.add_option("--data-dir", dataDir, "Folder of the profile, save file and log");
    auto* seedOption = app.add_option("--seed", seed, "Seed of the game's random numbers");
    // The membership check rejects other words during parsing, so ParseReachability receives one
    // of these three.
    auto* networkOption = app.add_option("--network", network, "Fix the network reachability")
                              ->check(CLI::IsMember({"lan", "carrier", "offline"}));
    std::string scene;
    auto* sceneOption = app.add_option(
        "--scene", scene, "Start in the registered scene NAME instead of the boot scene (the Arena)");
    sceneOption->type_name("NAME");
    // Because of needs(headless), a script without --headless is a command line error, which lets
    // Run ignore that combination.
    app.add_option("--script", options.script,
                   "Read driver commands from FILE (headless); the first error ends the run")
        ->type_name("FILE")
        ->needs(headless);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help as a ParseError too. exit() prints the fitting text and returns 0
        // for help; every other code becomes BadCommandLine.
        int status = app.exit(e);
        return status == 0 ? 0 : ToInt(ExitStatus::BadCommandLine);
    }
    if (dataDirOption->count() > 0) options.host.dataDir = dataDir;
    if (seedOption->count() > 0) options.host.seed = seed;
    if (sceneOption->count() > 0) options.host.scene = scene;
    if (networkOption->count() > 0)
        options.host.network = kage::platform::ParseReachability(network);
    return Run(options);
}
