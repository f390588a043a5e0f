#pragma once
// The platform layer's log. It writes to standard error until the engine installs a sink
// that routes the lines into its own debug log. Safe to call from any thread.
#include <functional>
#include <string_view>

namespace kage::platform {

enum class LogLevel { Info, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Replaces the sink; an empty function restores the standard-error sink.
void SetLogSink(LogSink sink);

void LogError(std::string_view line);
void LogInfo(std::string_view line);

}  // namespace kage::platform
