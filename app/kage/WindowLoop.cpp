/*
 * Runs the game on real time. Each pass measures the time since the last one, hands out input,
 * ticks the game, presents the picture and sleeps for what is left of the frame period. The
 * timings are stored at the end of a pass, so code run by the tick reads those of the pass before.
 */
#include "app/kage/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/FrameTimings.h"
#include "engine/app/Input.h"
#include "engine/core/Runtime.h"
#include "engine/render/Window.h"

namespace kage {
namespace {

double Millis(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

bool WindowLoop::Run() {
    using Clock = std::chrono::steady_clock;
    if (!Window::Open("Kage")) return false;
    const auto framePeriod = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / kFramesPerSecond));
    auto last = Clock::now();
    while (Window::PumpEvents() && !Application::QuitRequested()) {
        auto now = Clock::now();
        float seconds =
            std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameSeconds);
        // The real time is kept, not the capped one, so time beyond the cap is dropped: after a
        // stop of 3 s the game moves on by 0.25 s and does not catch up.
        last = now;
        Input::DispatchEvents();
        Runtime::Tick(seconds);
        Input::EndFrame();
        const auto ticked = Clock::now();
        Window::Present();
        const auto presented = Clock::now();
        FrameTimings::frameMs = Millis(presented - now);
        FrameTimings::logicMs = Millis(ticked - now);
        FrameTimings::renderMs = Millis(presented - ticked);
        // The renderer does not wait for the display; sleeping keeps an idle game off the CPU.
        std::this_thread::sleep_until(now + framePeriod);
    }
    Window::Close();
    return true;
}

}  // namespace kage
