#pragma once
// Runs started routines: once at start, then each frame in the physics-step phase (routines
// waiting for a physics step) and in the routine phase after Update (all other waits).
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace kage {

class Behaviour;

enum class RoutinePhase { FixedStep, Update };

class RoutineScheduler {
public:
    static Coroutine Start(Behaviour& owner, Routine routine);
    static void Stop(Coroutine c);
    static void StopAll(const Behaviour& owner);
    static void Run(RoutinePhase phase);
    // Destroys the frames of stopped routines; safe only while no routine runs.
    static void Purge();
    static void Clear();
    [[nodiscard]] static size_t Count();
    // Physics steps taken so far; WaitForFixedUpdate waits for this to move.
    static inline int64_t fixedStepCount = 0;
};

}  // namespace kage
