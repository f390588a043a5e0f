#pragma once
// Progress of work the engine does over several frames (a scene load). A routine can
// co_await a std::shared_ptr<AsyncOperation> to resume once it is done.
#include <memory>

namespace kage {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    [[nodiscard]] float progress() const { return progress_; }
    [[nodiscard]] bool isDone() const { return done_; }

protected:
    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace kage
