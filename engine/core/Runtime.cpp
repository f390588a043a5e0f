/*
 * Advances the engine by one frame per Tick and carries out registration, delayed calls and
 * destruction. RuntimeState holds the queues and behaviour lists that these steps share. Callbacks
 * may change them mid-pass, so queued batches are moved out before they run, unregistered list
 * entries become null, and queued targets are Refs looked up again at use. Destroy only queues a
 * request; ProcessDestroys meets it near the end of Tick, and CompactLists then closes the gaps.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace kage {
namespace {

constexpr double kTimeEpsilon = 1e-6;
// The values index the lists and each behaviour's listSlots_, and are also the bit positions
// tested in frameEvents_.
enum ListIndex { kFixedList = 0, kUpdateList = 1, kLateList = 2 };

struct PendingInvoke {
    Ref<Behaviour> owner;
    std::function<void()> fn;
    double due;
    uint64_t order;
};

struct DelayedDestroy {
    Ref<GameObject> object;
    double due;
};

struct RuntimeState {
    std::vector<Behaviour*> lists[3];
    bool listsDirty = false;
    std::vector<Ref<Behaviour>> pendingStarts;
    std::vector<PendingInvoke> invokes;
    uint64_t invokeOrder = 0;
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    std::vector<std::function<void()>> physicsHooks;
    std::vector<std::function<void()>> endOfFrameHooks;
    double fixedAccumulator = 0;
};

RuntimeState& State() {
    static auto* state = new RuntimeState;  // outlives exit-time destructors, see SceneManager
    return *state;
}

// An exception derived from std::exception ends only the failing callback, so the rest of the pass
// goes on; other types propagate.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in a frame event: ") + e.what());
    }
}

}  // namespace

struct RuntimeInternal {
template <class Call>
static void RunList(ListIndex which, Call&& call) {
    auto& list = State().lists[which];
    // Behaviours added during the pass have not started yet; they join next frame.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        // Read by index, since a callback may register a behaviour and make the vector reallocate.
        // Null marks one unregistered since the last compaction.
        Behaviour* b = list[i];
        if (b != nullptr && b->runnable_) Guarded([&] { call(*b); });
    }
}

// Repeats until the queue stays empty, so a behaviour queued by another's Start gets its own Start
// in the same call.
static void RunPendingStarts() {
    auto& s = State();
    while (!s.pendingStarts.empty()) {
        auto batch = std::move(s.pendingStarts);
        s.pendingStarts.clear();
        for (auto& ref : batch) {
            if (Behaviour* b = ref.get()) Guarded([&] { b->RunStart(); });
        }
    }
}

// Closes the gaps and renumbers the slots: with A, null, C the slot of C goes from 2 to 1. It must
// not run while RunList walks a list, as entries would shift under its index.
static void CompactLists() {
    auto& s = State();
    if (!s.listsDirty) return;
    for (int k = 0; k < 3; ++k) {
        auto& list = s.lists[k];
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        for (size_t i = 0; i < list.size(); ++i) list[i]->listSlots_[k] = static_cast<int>(i);
    }
    s.listsDirty = false;
}

};

namespace {

// Due calls are taken out first, so one added by a callback waits for a later frame even with a
// delay of 0.
void RunInvokes() {
    auto& s = State();
    std::vector<PendingInvoke> due;
    auto it = std::stable_partition(s.invokes.begin(), s.invokes.end(),
                                    [](const PendingInvoke& p) { return Time::time + kTimeEpsilon < p.due; });
    std::move(it, s.invokes.end(), std::back_inserter(due));
    s.invokes.erase(it, s.invokes.end());
    // If calls due at 1.2 and 1.1 fall into the same frame, 1.1 runs first; equal times run in the
    // order added.
    std::sort(due.begin(), due.end(), [](auto& a, auto& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& p : due) {
        if (p.owner) Guarded(p.fn);
    }
}


// Turns game time into whole steps and keeps the remainder: with 0.005 left over, a deltaTime of
// 0.05 and steps of 0.02, two steps run and 0.015 stays for the next frame.
void RunFixedSteps() {
    auto& s = State();
    s.fixedAccumulator += Time::deltaTime;
    while (s.fixedAccumulator + kTimeEpsilon >= Time::fixedDeltaTime) {
        s.fixedAccumulator -= Time::fixedDeltaTime;
        RuntimeInternal::RunList(kFixedList, [](Behaviour& b) { b.FixedUpdate(); });
        for (auto& hook : s.physicsHooks) hook();
        // Counted before the routines run, because IsReady needs a count above the mark stored at
        // suspension.
        ++RoutineScheduler::fixedStepCount;
        RoutineScheduler::Run(RoutinePhase::FixedStep);
    }
}

void RunDelayedDestroys() {
    auto& s = State();
    std::vector<Ref<GameObject>> due;
    auto it = std::stable_partition(s.delayedDestroys.begin(), s.delayedDestroys.end(),
                                    [](const DelayedDestroy& d) { return Time::time + kTimeEpsilon < d.due; });
    for (auto i = it; i != s.delayedDestroys.end(); ++i) due.push_back(i->object);
    s.delayedDestroys.erase(it, s.delayedDestroys.end());
    for (auto& ref : due) {
        if (GameObject* o = ref.get()) Destroy(*o);
    }
}

}  // namespace

void Runtime::Tick(float realSeconds) {
    Time::unscaledDeltaTime = realSeconds;
    // The cap limits game time only: 0.5 real seconds with a maximum of 0.1 and a timeScale of 0.5
    // give 0.05, while realtimeSinceStartup gains the full 0.5.
    Time::deltaTime = std::min(realSeconds, Time::maximumDeltaTime) * Time::timeScale;
    Time::realtimeSinceStartup += realSeconds;
    Time::time += Time::deltaTime;
    ++Time::frameCount;

    MainThreadQueue::Drain();
    RuntimeInternal::RunPendingStarts();
    RunFixedSteps();
    // Behaviours queued during the physics steps get their Start before the first Update.
    RuntimeInternal::RunPendingStarts();
    RuntimeInternal::RunList(kUpdateList, [](Behaviour& b) { b.Update(); });
    RunInvokes();
    RoutineScheduler::Run(RoutinePhase::Update);
    RuntimeInternal::RunList(kLateList, [](Behaviour& b) { b.LateUpdate(); });

    RunDelayedDestroys();
    ProcessDestroys();
    for (auto& hook : State().endOfFrameHooks) hook();
    // Carries out destroys that the hooks requested, still within this frame.
    ProcessDestroys();
    RuntimeInternal::CompactLists();
}

void Runtime::AddPhysicsStepHook(std::function<void()> hook) { State().physicsHooks.push_back(std::move(hook)); }

void Runtime::AddEndOfFrameHook(std::function<void()> hook) { State().endOfFrameHooks.push_back(std::move(hook)); }

size_t Runtime::UpdateListSize() { return State().lists[kUpdateList].size(); }

void Runtime::Register(Behaviour& b) {
    auto& s = State();
    for (int k = 0; k < 3; ++k) {
        if (b.frameEvents_ & (1u << k)) {
            b.listSlots_[k] = static_cast<int>(s.lists[k].size());
            s.lists[k].push_back(&b);
        }
    }
}

// Nulling the entry instead of erasing it keeps the other behaviours' slots valid during a pass.
// The slot of -1 makes a second call do nothing.
void Runtime::Unregister(Behaviour& b) {
    auto& s = State();
    for (int k = 0; k < 3; ++k) {
        if (b.listSlots_[k] >= 0) {
            s.lists[k][static_cast<size_t>(b.listSlots_[k])] = nullptr;
            b.listSlots_[k] = -1;
            s.listsDirty = true;
        }
    }
}

void Runtime::QueueStart(Behaviour& b) { State().pendingStarts.emplace_back(b); }

void Runtime::AddInvoke(Behaviour& owner, std::function<void()> fn, float seconds) {
    auto& s = State();
    s.invokes.push_back({Ref<Behaviour>(owner), std::move(fn), Time::time + seconds, ++s.invokeOrder});
}

void Runtime::CancelInvokes(const Behaviour& owner) {
    auto& v = State().invokes;
    v.erase(std::remove_if(v.begin(), v.end(), [&](auto& p) { return p.owner.get() == &owner; }), v.end());
}

bool Runtime::HasInvokes(const Behaviour& owner) {
    auto& v = State().invokes;
    return std::any_of(v.begin(), v.end(), [&](auto& p) { return p.owner.get() == &owner; });
}

void Runtime::RequestDestroy(GameObject& o) {
    if (o.destroyRequested_) return;
    State().destroyObjects.emplace_back(o);
    o.destroyRequested_ = true;
}

void Runtime::RequestDestroy(Component& c) { State().destroyComponents.emplace_back(c); }

void Runtime::RequestDestroyAfter(GameObject& o, float seconds) {
    State().delayedDestroys.push_back({Ref<GameObject>(o), Time::time + seconds});
}

void Runtime::DestroyNow(GameObject& o) {
    Ref<GameObject> ref(o);
    o.destroyRequested_ = true;
    o.RefreshActive();
    // OnDestroy children first, for every behaviour that woke.
    std::vector<Ref<GameObject>> order;
    // Lists children before their parent. Refs let the loop below skip objects that an earlier
    // OnDestroy already destroyed.
    auto collect = [&](auto& self, GameObject& g) -> void {
        for (auto& c : g.children_) self(self, *c);
        order.emplace_back(g);
    };
    collect(collect, o);
    for (auto& r : order) {
        GameObject* g = r.get();
        if (g == nullptr) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(g->components_[i].get());
            if (b != nullptr && b->awoken_) Guarded([&] { b->OnDestroy(); });
        }
    }
    if (GameObject* g = ref.get()) g->Detach().reset();
}

// Loops until both queues stay empty, so destroys requested by OnDisable or OnDestroy finish in
// this call. A duplicate request finds a null Ref and is skipped.
void Runtime::ProcessDestroys() {
    auto& s = State();
    while (!s.destroyObjects.empty() || !s.destroyComponents.empty()) {
        auto components = std::move(s.destroyComponents);
        s.destroyComponents.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            // A request to destroy a Transform by itself is dropped.
            if (c == nullptr || dynamic_cast<Transform*>(c) != nullptr) continue;
            auto* b = dynamic_cast<Behaviour*>(c);
            if (b != nullptr && b->awoken_) {
                if (b->enabled_ && b->gameObject().activeInHierarchy()) Guarded([&] { b->OnDisable(); });
                Guarded([&] { b->OnDestroy(); });
            }
            // The callbacks may already have destroyed the component, leaving c dangling.
            if (!ref) continue;
            auto& list = c->gameObject().components_;
            list.erase(std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }));
        }
        auto objects = std::move(s.destroyObjects);
        s.destroyObjects.clear();
        for (auto& ref : objects) {
            if (GameObject* o = ref.get()) DestroyNow(*o);
        }
    }
    RoutineScheduler::Purge();
}

void Runtime::Reset() {
    auto& s = State();
    SceneManager::Reset();
    RoutineScheduler::Clear();
    // Replaced only after the scene teardown: a behaviour that unregistered later would use its
    // stored slot on an empty list.
    s = RuntimeState{};
    Time::Reset();
}

void Destroy(GameObject& object) { Runtime::RequestDestroy(object); }
void Destroy(Component& component) { Runtime::RequestDestroy(component); }
void Destroy(GameObject& object, float seconds) { Runtime::RequestDestroyAfter(object, seconds); }
void DestroyImmediate(GameObject& object) { Runtime::DestroyNow(object); }

}  // namespace kage
