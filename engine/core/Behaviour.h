#pragma once
// A component that takes part in the frame. Engine events, in the order written down in
// engine/README.md: Awake (once, when its object is first active), OnEnable, Start (once,
// before its first Update), FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy, and the
// contact events of its object's colliders.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace kage {

class Collider;
struct Collision;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    [[nodiscard]] bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnCollisionExit(Collision&) {}

    // Starts a routine on this behaviour; it runs at once up to its first wait. Refused (with
    // an error line) while the object is inactive.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

    // Calls fn once after `seconds` of game time, unless cancelled or this is destroyed.
    void Invoke(std::function<void()> fn, float seconds);
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking() const;

    // Which of the per-frame events this class overrides (set by AddComponent).
    enum FrameEvent : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

private:
    friend class GameObject;
    friend class Runtime;
    friend struct RuntimeInternal;
    void ObjectActivated();
    void ObjectDeactivated();
    void RunStart();
    void RefreshRunnable();

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool runnable_ = false;  // active, enabled and started: receives frame events
    unsigned frameEvents_ = 0;
    int listSlots_[3] = {-1, -1, -1};
};

}  // namespace kage
