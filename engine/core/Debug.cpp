/*
 * Sends each log line to an in-memory ring and to one spdlog logger, both held in a state built on
 * first use. The logger starts with a stderr sink, and OpenLogFile adds a file sink beside it.
 * Queries read the ring alone, so they work whatever the sinks do.
 */
#include "engine/core/Debug.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>

namespace kage {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> console;
    std::deque<LogLine> ring;
};

LogState& State() {
    static LogState state = [] {
        LogState s;
        s.console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        s.logger = std::make_shared<spdlog::logger>("kage", s.console);
        s.logger->set_pattern("[%L] %v");
        s.logger->set_level(spdlog::level::info);
        return s;
    }();
    return state;
}

void Write(LogLevel level, std::string_view text) {
    auto& s = State();
    // The ring is filled before the logger runs, so the line is kept even when a sink fails.
    s.ring.push_back({level, std::string(text)});
    if (s.ring.size() > Debug::kRingSize) s.ring.pop_front();
    auto spdLevel = level == LogLevel::Error     ? spdlog::level::err
                    : level == LogLevel::Warning ? spdlog::level::warn
                                                 : spdlog::level::info;
    // The text goes in as an argument, so braces inside it are not read as format fields.
    s.logger->log(spdLevel, "{}", text);
}

}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

platform::Result<bool> Debug::OpenLogFile(const std::filesystem::path& folder) {
    std::shared_ptr<spdlog::sinks::basic_file_sink_mt> sink;
    try {
        // spdlog reports a file it cannot open by throwing; returning from the catch leaves the
        // logger as it was.
        sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>((folder / "kage.log").string());
    } catch (const spdlog::spdlog_ex& e) {
        return platform::Result<bool>::Fail(e.what());
    }
    State().logger->set_error_handler([](const std::string& why) {
        static std::once_flag told;
        std::call_once(told, [&why] {
            std::fprintf(stderr,
                         "kage: kage.log cannot be written (%s); lines are kept in memory only\n",
                         why.c_str());
        });
    });
    // Set on this sink alone, so stderr keeps the short pattern without a time.
    sink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%L] %v");
    State().logger->sinks().push_back(sink);
    // Info is the lowest level Write uses, so each line is flushed at once and survives a crash of
    // the process.
    State().logger->flush_on(spdlog::level::info);
    return platform::Result<bool>::Ok(true);
}

void Debug::SetConsoleEnabled(bool enabled) {
    // Only the stderr sink's level changes; the ring and the file still receive lines.
    State().console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

std::vector<LogLine> Debug::Recent(size_t count) {
    const auto& ring = State().ring;
    size_t n = std::min(count, ring.size());
    return {ring.end() - static_cast<std::ptrdiff_t>(n), ring.end()};
}

bool Debug::Contains(std::string_view text) {
    for (const auto& line : State().ring) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

void Debug::ClearRecent() { State().ring.clear(); }

}  // namespace kage
