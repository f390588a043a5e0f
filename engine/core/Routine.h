#pragma once
// Routines: C++20 coroutines that wait across frames, started with Behaviour::StartCoroutine.
//
//   Routine Blink() {
//       co_await WaitForSeconds(0.5f);      // game time: frozen while Time::timeScale is 0
//       co_await WaitForSecondsRealtime(1); // real time: runs on while the game is frozen
//       co_await NextFrame();               // the next frame's routine step
//       co_await WaitForFixedUpdate();      // after the next physics step
//       co_await WaitUntil([&] { return ready; });
//       co_await loadOperation;             // a std::shared_ptr<AsyncOperation> until isDone
//       co_await OtherRoutine();            // runs a nested routine to its end
//   }
//
// A routine runs at once up to its first wait when started. It is stopped (its frame
// destroyed) when its owner's object is deactivated or destroyed, or by StopCoroutine.
// Write routines as member functions or as lambdas without captures: a capturing lambda's
// captures die with the lambda object, before the routine resumes.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"

namespace kage {

struct WaitState {
    enum class Kind { None, NextFrame, FixedStep, GameTime, RealTime, Until, Operation, Child };
    Kind kind = Kind::None;
    double until = 0;   // GameTime / RealTime
    int64_t mark = 0;   // frame or physics step counter at suspension
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::coroutine_handle<promise_type> child;  // nested routine being awaited (owned)

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();
        ~promise_type();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Gives the coroutine frame to a new owner (the scheduler).
    [[nodiscard]] Handle Release();

    // Awaiting a routine runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a started routine for StopCoroutine. Zero means none.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct OperationAwaiter {
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const { return !operation || operation->isDone(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
inline OperationAwaiter operator co_await(std::shared_ptr<AsyncOperation> op) {
    return OperationAwaiter{std::move(op)};
}

}  // namespace kage
