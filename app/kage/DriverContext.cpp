#include "app/kage/DriverContext.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/kage/CommandArgs.h"
#include "app/kage/CommandError.h"
#include "app/kage/ObjectResolver.h"
#include "engine/app/Application.h"
#include "engine/app/FrameTimings.h"
#include "engine/app/Input.h"
#include "engine/core/Runtime.h"

namespace kage {

DriverContext::DriverContext(std::filesystem::path dataFolder, NetworkSwitch setNetwork)
    : dataFolder_(std::move(dataFolder)), setNetwork_(std::move(setNetwork)) {}

bool DriverContext::Step() {
    const auto started = std::chrono::steady_clock::now();
    Runtime::Tick(kFrameSeconds);
    FrameTimings::logicMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    FrameTimings::frameMs = FrameTimings::logicMs;
    Input::EndFrame();
    if (Application::QuitRequested()) Finish();
    return !finished_;
}

void DriverContext::RunFrames(long long count) {
    for (long long i = 0; i < count && Step(); ++i) {
    }
}

bool DriverContext::RunUntil(const std::function<bool()>& done, double seconds) {
    auto frames = std::llround(seconds * kFramesPerSecond);
    for (long long i = 0; i < frames; ++i) {
        if (done()) return true;
        if (!Step()) return false;
    }
    return done();
}

GameObject& DriverContext::Object(const CommandArgs& args, size_t index) const {
    Resolution found = ObjectResolver::Resolve(args.Word(index));
    if (found.object == nullptr) throw CommandError(found.error);
    return *found.object;
}

std::filesystem::path DriverContext::InDataFolder(const std::filesystem::path& path) const {
    return path.is_absolute() ? path : dataFolder_ / path;
}

std::filesystem::path DriverContext::ScriptPath(const std::filesystem::path& file) const {
    const auto& folder = openScripts_.empty() ? scriptFolder_ : openScripts_.back().parent_path();
    return std::filesystem::absolute(folder / file).lexically_normal();
}

bool DriverContext::IsReading(const std::filesystem::path& file) const {
    return std::find(openScripts_.begin(), openScripts_.end(), file) != openScripts_.end();
}

}  // namespace kage
