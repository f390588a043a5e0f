#pragma once
// The engine's debug log: lines go to stderr and <data>/kage.log, and the last lines are kept
// in memory for the headless driver and tests.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace kage {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // Adds <folder>/kage.log as a sink; call once the data folder is known. A file that cannot
    // be opened fails (the log stays in memory); a file that later cannot be written gets one
    // line on standard error, however many lines are lost.
    [[nodiscard]] static platform::Result<bool> OpenLogFile(const std::filesystem::path& folder);
    // Stops writing to stderr (the headless driver's answers own stdout; stderr stays quiet).
    static void SetConsoleEnabled(bool enabled);

    // The last `count` lines, oldest first.
    [[nodiscard]] static std::vector<LogLine> Recent(size_t count);
    [[nodiscard]] static bool Contains(std::string_view text);
    static void ClearRecent();

    static constexpr size_t kRingSize = 1000;
};

}  // namespace kage
