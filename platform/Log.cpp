/*
 * Both log calls go through Write, which hands the line to one process-wide sink; the mutex guards
 * just the swapping and copying of that sink.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace kage::platform {
namespace {

void WriteToStderr(LogLevel level, std::string_view line) {
    const char* tag = level == LogLevel::Error ? "error" : "info";
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(line.size()), line.data());
}

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& Sink() {
    // Built on first use, so logging also works during static initialisation.
    static LogSink sink = WriteToStderr;
    return sink;
}

void Write(LogLevel level, std::string_view line) {
    LogSink sink;
    {
        // Call a copy outside the lock, so that a sink may log or replace itself.
        std::lock_guard lock(SinkMutex());
        sink = Sink();
    }
    sink(level, line);
}

}  // namespace

void SetLogSink(LogSink sink) {
    std::lock_guard lock(SinkMutex());
    Sink() = sink ? std::move(sink) : LogSink(WriteToStderr);
}

void LogError(std::string_view line) {
    Write(LogLevel::Error, line);
}

void LogInfo(std::string_view line) {
    Write(LogLevel::Info, line);
}

}  // namespace kage::platform
