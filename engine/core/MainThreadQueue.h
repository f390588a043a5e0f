#pragma once
// Work finished on other threads is posted here and runs on the main thread at the start of
// the next frame. Post may be called from any thread.
#include <functional>
#include <mutex>
#include <vector>

namespace kage {

class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted so far; called by the runtime once per frame.
    static void Drain();
    // Drops what was posted and has not run (tests: work of one case must not run in the next).
    static void Clear();
    [[nodiscard]] static bool Empty();
};

}  // namespace kage
