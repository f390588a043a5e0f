#pragma once
// What the game asks of the application and the device. Every request is recorded so the
// headless driver and tests can read it instead of guessing.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/FixedReachability.h"
#include "platform/net/ReachabilityProvider.h"

namespace kage {

class Application {
public:
    // The package identifier the store pages are addressed by.
    static inline std::string identifier = "com.kage.ninja";
    static inline std::string productName = "Kage";
    static inline std::filesystem::path persistentDataPath;

    // Asks the system to open an address; recorded, and handed to the desktop in a window run.
    static void OpenURL(std::string_view url);
    [[nodiscard]] static const std::vector<std::string>& OpenedUrls();
    static inline bool openUrlsOnDesktop = false;

    static void Quit();
    [[nodiscard]] static bool QuitRequested();

    // The device's reachability as the platform reports it.
    [[nodiscard]] static platform::NetworkReachability internetReachability();
    static void SetReachabilityProvider(std::shared_ptr<platform::ReachabilityProvider> provider);

    // Forgets recorded requests (between tests).
    static void Reset();
};

enum class SleepTimeout : int { NeverSleep = -1, SystemSetting = -2 };

class Screen {
public:
    static inline int sleepTimeout = static_cast<int>(SleepTimeout::SystemSetting);
    static constexpr int width = 1280;
    static constexpr int height = 720;
};

class Handheld {
public:
    static void Vibrate() { ++vibrations; }
    static inline int vibrations = 0;
};

class QualitySettings {
public:
    [[nodiscard]] static const std::vector<std::string>& names();
    [[nodiscard]] static int GetQualityLevel() { return level_; }
    // Levels outside the list are clamped to it.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    [[nodiscard]] static bool lastChangeWasExpensive() { return expensive_; }

private:
    static inline int level_ = 0;
    static inline bool expensive_ = false;
};

}  // namespace kage
