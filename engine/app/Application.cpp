/*
 * Keeps the game's requests to the application in one shared state and answers queries from it.
 * OpenURL records and logs an address before it may hand it to the desktop, so the record exists
 * even where no browser is opened. Reset replaces the whole state and puts the device settings
 * back to their starting values.
 */
#include "engine/app/Application.h"

#include <algorithm>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Debug.h"

namespace kage {
namespace {

struct AppState {
    std::vector<std::string> openedUrls;
    bool quit = false;
    std::shared_ptr<platform::ReachabilityProvider> reachability =
        std::make_shared<platform::FixedReachability>(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
};

AppState& State() {
    static AppState state;
    return state;
}

// Only http(s) addresses go to the desktop, and never through a shell.
void OpenOnDesktop(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return;
    // The child process turns into xdg-open while the game carries on at once. If the exec fails,
    // _exit ends the child without running the exit handlers it inherited from the game.
    if (fork() == 0) {
        execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
}

}  // namespace

void Application::OpenURL(std::string_view url) {
    State().openedUrls.emplace_back(url);
    Debug::Log("Open URL: " + std::string(url));
    if (openUrlsOnDesktop) OpenOnDesktop(std::string(url));
}

const std::vector<std::string>& Application::OpenedUrls() { return State().openedUrls; }

void Application::Quit() {
    State().quit = true;
    Debug::Log("Application quit requested");
}

bool Application::QuitRequested() { return State().quit; }

platform::NetworkReachability Application::internetReachability() { return State().reachability->Current(); }

void Application::SetReachabilityProvider(std::shared_ptr<platform::ReachabilityProvider> provider) {
    State().reachability = std::move(provider);
}

// The default reachability provider comes back too, but openUrlsOnDesktop and the paths keep their
// values.
void Application::Reset() {
    State() = AppState{};
    Handheld::vibrations = 0;
    Screen::sleepTimeout = static_cast<int>(SleepTimeout::SystemSetting);
    QualitySettings::SetQualityLevel(0, false);
}

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> levels = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return levels;
}

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    // With six names the range is 0 to 5, so 9 becomes 5 and -1 becomes 0.
    level_ = std::clamp(level, 0, static_cast<int>(names().size()) - 1);
    expensive_ = applyExpensiveChanges;
}

}  // namespace kage
