#pragma once
// The frame loop. The host (window or headless driver) calls Tick with the real seconds of each
// frame. Frame order, as engine/README.md writes it down:
//   1. time advances (game time by deltaTime * timeScale), posted main-thread work runs
//   2. Start of behaviours that became active since the last frame
//   3. physics steps from the game-time accumulator: FixedUpdate, contact events,
//      routines waiting for a physics step
//   4. Update, then delayed calls (Invoke) and routines, then LateUpdate
//   5. end of frame: delayed destroys that fell due, deferred destroys, end-of-frame hooks
//      (scene activation, profile commit)
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kage {

class Runtime {
public:
    static void Tick(float realSeconds);

    // Hooks of other engine modules, run in the order added.
    static void AddPhysicsStepHook(std::function<void()> hook);
    static void AddEndOfFrameHook(std::function<void()> hook);

    // Destroys everything and forgets hooks: a fresh engine (tests use it between cases).
    static void Reset();

    // Behaviours receiving frame events (for the driver's statistics and tests).
    [[nodiscard]] static size_t UpdateListSize();

private:
    friend class Behaviour;
    friend class GameObject;
    friend void Destroy(GameObject&);
    friend void Destroy(Component&);
    friend void Destroy(GameObject&, float);
    friend void DestroyImmediate(GameObject&);

    static void Register(Behaviour& b);
    static void Unregister(Behaviour& b);
    static void QueueStart(Behaviour& b);
    static void AddInvoke(Behaviour& owner, std::function<void()> fn, float seconds);
    static void CancelInvokes(const Behaviour& owner);
    [[nodiscard]] static bool HasInvokes(const Behaviour& owner);
    static void RequestDestroy(GameObject& o);
    static void RequestDestroy(Component& c);
    static void RequestDestroyAfter(GameObject& o, float seconds);
    static void DestroyNow(GameObject& o);
    static void ProcessDestroys();
};

// Destroys the object (with its children) or component at the end of this frame.
void Destroy(GameObject& object);
void Destroy(Component& component);
// Destroys the object after `seconds` of game time.
void Destroy(GameObject& object, float seconds);
// Destroys at once; for scene unloading and tools, not for game code inside a frame.
void DestroyImmediate(GameObject& object);

}  // namespace kage
