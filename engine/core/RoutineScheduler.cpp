/*
 * Keeps the started coroutines in one list and resumes those whose wait is over. Start runs a
 * routine up to its first suspension; Run later checks each wait against its phase and stops
 * routines whose owner is gone or inactive. Stopping only sets a flag, and Purge destroys the
 * flagged frames once the depth counter shows that no routine is executing.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace kage {
namespace {

// Waits shorter than this are taken as elapsed: sums of 1/60 s frames are not exact.
constexpr double kTimeEpsilon = 1e-6;

struct Running {
    uint64_t id;
    Ref<Behaviour> owner;
    Routine::Handle handle;
    bool stopped = false;
};

struct SchedulerState {
    // Entries are held by pointer so that their addresses survive growth of the list while a
    // routine starts others.
    std::vector<std::unique_ptr<Running>> routines;
    uint64_t lastId = 0;
    int depth = 0;  // routines executing right now (a routine may start or stop others)
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

bool IsReady(const WaitState& w, RoutinePhase phase) {
    using K = WaitState::Kind;
    if (w.kind == K::FixedStep) {
        return phase == RoutinePhase::FixedStep && RoutineScheduler::fixedStepCount > w.mark;
    }
    if (phase != RoutinePhase::Update) return false;
    switch (w.kind) {
        case K::None: return true;
        case K::NextFrame: return Time::frameCount > w.mark;
        // A wait until 2.0 ends at 1.9999995 already, as the gap is below the epsilon.
        case K::GameTime: return Time::time + kTimeEpsilon >= w.until;
        case K::RealTime: return Time::realtimeSinceStartup + kTimeEpsilon >= w.until;
        case K::Until: return w.predicate();
        case K::Operation: return !w.operation || w.operation->isDone();
        default: return false;
    }
}

// Resumes h if its wait is over; true once h has finished.
bool Advance(Routine::Handle h, RoutinePhase phase) {
    auto& p = h.promise();
    // The innermost routine moves first; when it finishes, its parent resumes in the same pass.
    if (p.wait.kind == WaitState::Kind::Child) {
        if (!Advance(p.child, phase)) return false;
        p.child.destroy();
        p.child = {};
    } else if (!IsReady(p.wait, phase)) {
        return false;
    }
    // Cleared before resuming, because the routine writes its next wait while it runs.
    p.wait = {};
    h.resume();
    return h.done();
}

}  // namespace

Coroutine RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    auto& s = State();
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto entry = std::make_unique<Running>(Running{++s.lastId, Ref<Behaviour>(owner), h});
    Running* raw = entry.get();
    s.routines.push_back(std::move(entry));
    // The raised depth keeps a Stop called inside the routine from destroying the frame it runs
    // in.
    ++s.depth;
    h.resume();
    --s.depth;
    // A routine that ended in its first step still returns a nonzero id; its frame goes at the
    // next Purge.
    if (h.done()) raw->stopped = true;
    return {raw->id};
}

void RoutineScheduler::Stop(Coroutine c) {
    for (auto& r : State().routines) {
        if (r->id == c.id) r->stopped = true;
    }
    Purge();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& r : State().routines) {
        if (r->owner.get() == &owner) r->stopped = true;
    }
    Purge();
}

void RoutineScheduler::Run(RoutinePhase phase) {
    auto& s = State();
    // Routines started during this pass already ran their first step.
    size_t count = s.routines.size();
    for (size_t i = 0; i < count; ++i) {
        Running* r = s.routines[i].get();
        if (r->stopped) continue;
        Behaviour* owner = r->owner.get();
        if (owner == nullptr || !owner->gameObject().activeInHierarchy()) {
            r->stopped = true;
            continue;
        }
        ++s.depth;
        bool finished = Advance(r->handle, phase);
        --s.depth;
        if (finished) r->stopped = true;
    }
    Purge();
}

void RoutineScheduler::Purge() {
    auto& s = State();
    if (s.depth > 0) return;
    auto& v = s.routines;
    auto it = std::stable_partition(v.begin(), v.end(), [](const auto& r) { return !r->stopped; });
    // The dead leave the list before their frames are destroyed, so a destructor that changes the
    // list cannot disturb the loop below. What it stops waits for a later Purge.
    std::vector<std::unique_ptr<Running>> dead;
    std::move(it, v.end(), std::back_inserter(dead));
    v.erase(it, v.end());
    // Destroying a frame runs its locals' destructors, which may stop other routines.
    ++s.depth;
    for (auto& r : dead) r->handle.destroy();
    --s.depth;
}

void RoutineScheduler::Clear() {
    for (auto& r : State().routines) r->stopped = true;
    Purge();
    fixedStepCount = 0;
}

size_t RoutineScheduler::Count() {
    size_t n = 0;
    for (auto& r : State().routines) n += r->stopped ? 0 : 1;
    return n;
}

}  // namespace kage
