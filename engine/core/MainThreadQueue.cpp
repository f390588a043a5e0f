/*
 * Collects callbacks under a mutex and runs them in posting order on the thread that calls Drain.
 */
#include "engine/core/MainThreadQueue.h"

namespace kage {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Pending() {
    static std::vector<std::function<void()>> pending;
    return pending;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(Mutex());
    Pending().push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(Mutex());
        // Swapping the batch out lets callbacks run unlocked, so one may call Post without
        // deadlock; what it posts waits for the next Drain.
        batch.swap(Pending());
    }
    for (auto& work : batch) work();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(Mutex());
    Pending().clear();
}

bool MainThreadQueue::Empty() {
    std::lock_guard lock(Mutex());
    return Pending().empty();
}

}  // namespace kage
