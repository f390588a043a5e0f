/*
 * Moves ownership of coroutine frames and records what a suspended routine waits for. The simple
 * awaiters only write a WaitState into the promise, which RoutineScheduler polls before it resumes
 * the routine. Awaiting another routine runs it at once and hands its frame to the parent only if
 * it suspends.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace kage {

// The bare throw rethrows the exception in flight so that it can be logged. Swallowing it takes
// the coroutine to its final suspend point, so done() turns true and an awaiting parent continues.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine stopped by an exception");
    }
}

Routine::promise_type::~promise_type() {
    // Destroying an outer frame thus destroys the whole chain of nested ones.
    if (child) child.destroy();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::Handle Routine::Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
}

bool Routine::await_suspend(Handle parent) {
    Handle child = Release();
    // An empty Routine counts as finished: false lets the parent run on.
    if (!child) return false;
    child.resume();
    if (child.done()) {
        child.destroy();
        return false;  // the nested routine finished without waiting: go straight on
    }
    parent.promise().child = child;
    parent.promise().wait = {WaitState::Kind::Child, 0, 0, {}, {}};
    return true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitState::Kind::GameTime, Time::time + seconds, 0, {}, {}};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitState::Kind::RealTime, Time::realtimeSinceStartup + seconds, 0, {}, {}};
}

void NextFrame::await_suspend(Routine::Handle h) const {
    // With frameCount at 10 here, the wait ends at 11.
    h.promise().wait = {WaitState::Kind::NextFrame, 0, Time::frameCount, {}, {}};
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitState::Kind::FixedStep, 0, RoutineScheduler::fixedStepCount, {}, {}};
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitState::Kind::Until, 0, 0, predicate, {}};
}

void OperationAwaiter::await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitState::Kind::Operation, 0, 0, {}, operation};
}

}  // namespace kage
