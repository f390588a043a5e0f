/*
 * Turns changes of the object's active state and of the behaviour's own flag into Awake, OnEnable,
 * Start and OnDisable. GameObject updates its active flag first and then calls ObjectActivated or
 * ObjectDeactivated; Start is only queued there and waits for RunStart. Routines and invokes are
 * handed on with this behaviour as their owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"

namespace kage {

Behaviour::~Behaviour() {
    Runtime::Unregister(*this);
    RoutineScheduler::StopAll(*this);
    Runtime::CancelInvokes(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake only the flag changes; ObjectActivated reads it later and sends OnEnable then.
    if (awoken_ && gameObject().activeInHierarchy()) {
        if (value) {
            OnEnable();
            if (!started_) Runtime::QueueStart(*this);
        } else {
            OnDisable();
        }
    }
    RefreshRunnable();
}

void Behaviour::ObjectActivated() {
    if (!awoken_) {
        awoken_ = true;
        Awake();
    }
    // Awake may have disabled this or deactivated the object.
    if (!enabled_ || !gameObject().activeInHierarchy()) return;
    OnEnable();
    if (!started_) Runtime::QueueStart(*this);
    RefreshRunnable();
}

void Behaviour::ObjectDeactivated() {
    // The object's active flag is already false here, so runnable_ drops before OnDisable runs.
    RefreshRunnable();
    if (awoken_ && enabled_) OnDisable();
    StopAllCoroutines();
}

void Behaviour::RunStart() {
    // A behaviour disabled while its Start was queued is skipped with started_ still false, so
    // enabling it again queues a new Start. A second queued entry is ignored.
    if (started_ || !isActiveAndEnabled()) return;
    started_ = true;
    Start();
    RefreshRunnable();
}

void Behaviour::RefreshRunnable() {
    runnable_ = started_ && enabled_ && gameObject().activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        gameObject().name + "' is inactive");
        return {};
    }
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine routine) { RoutineScheduler::Stop(routine); }

void Behaviour::StopAllCoroutines() { RoutineScheduler::StopAll(*this); }

void Behaviour::Invoke(std::function<void()> fn, float seconds) {
    Runtime::AddInvoke(*this, std::move(fn), seconds);
}

void Behaviour::CancelInvoke() { Runtime::CancelInvokes(*this); }

bool Behaviour::IsInvoking() const { return Runtime::HasInvokes(*this); }

}  // namespace kage
