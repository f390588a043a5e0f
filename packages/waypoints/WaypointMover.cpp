/*
 * Walks a NavMeshAgent along the points of a PathManager, one destination at a time. StartMove and
 * ResumeMove check with CanWalk and then call HeadFor; Update watches the distance and calls
 * Arrive, which heads for the next point, loops or ends the walk. Crawl runs beside this as a
 * coroutine that halts the agent for a while and changes its speed.
 */
#include "packages/waypoints/WaypointMover.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Animator.h"

namespace kage {

void WaypointMover::SetPath(PathManager& path) { pathContainer = path; }

void WaypointMover::StartMove() {
    if (!CanWalk()) return;
    moving_ = true;
    HeadFor(0);
}

void WaypointMover::ResumeMove() {
    if (!CanWalk()) return;
    moving_ = true;
    // The path may have lost points since: index 5 of 4 becomes 1.
    HeadFor(current_ % pathContainer->count());
}

bool WaypointMover::CanWalk() const {
    if (!pathContainer || pathContainer->count() == 0) {
        Debug::LogError(gameObject().name + " has no path to walk");
        return false;
    }
    if (!Agent()) {
        Debug::LogError(gameObject().name + " walks a path without a NavMeshAgent");
        return false;
    }
    return true;
}

void WaypointMover::Stop() {
    StopAllCoroutines();
    moving_ = false;
    if (NavMeshAgent* agent = Agent()) agent->ResetPath();
}

void WaypointMover::ChangeSpeed(float value) {
    // Kept in `speed` too, because HeadFor sets the agent's speed again at each point.
    speed = value;
    if (NavMeshAgent* agent = Agent()) agent->speed = value;
}

void WaypointMover::StartCrawl() {
    if (crawling_) return;
    crawling_ = true;
    StartCoroutine(Crawl());
}

void WaypointMover::Start() {
    if (moveOnStart && pathContainer) StartMove();
}

void WaypointMover::Update() {
    NavMeshAgent* agent = Agent();
    // A stopped agent is not timed, so a halt doesn't count as being blocked.
    if (!moving_ || !agent || agent->isStopped()) return;
    if (!pathContainer || pathContainer->count() == 0) return;
    const Vector3 target = pathContainer->Point(current_ % pathContainer->count());
    const float distance = Vector3::FlatDistance(target, transform().position());
    // Held off its point by someone standing on or round it, a walker counts as there once it
    // has come no nearer for a while close to it, or two walkers bound for one point would wait
    // for ever.
    if (distance < nearest_ - kProgress) {
        nearest_ = distance;
        blockedFor_ = 0;
    } else {
        blockedFor_ += Time::deltaTime;
    }
    const bool held = distance <= kBlockedReach && blockedFor_ >= kBlockedSeconds;
    const bool there = distance <= reachDistance || held;
    // An agent that gave up short of the point (it lies off the mesh) also moves on.
    if (there || !agent->hasPath()) Arrive();
}

NavMeshAgent* WaypointMover::Agent() const { return gameObject().GetComponent<NavMeshAgent>(); }

// Callers must have checked the agent and the path, as both are dereferenced here.
void WaypointMover::HeadFor(int point) {
    current_ = point;
    // Infinity makes the first measured distance count as progress.
    nearest_ = std::numeric_limits<float>::infinity();
    blockedFor_ = 0;
    NavMeshAgent& agent = *Agent();
    agent.speed = speed;
    agent.SetDestination(pathContainer->Point(point));
}

void WaypointMover::Arrive() {
    if (current_ + 1 < pathContainer->count()) return HeadFor(current_ + 1);
    if (pathContainer->loop) return HeadFor(0);
    // Cleared before onPathEnd, so a listener can start a new walk and have it stand.
    moving_ = false;
    Agent()->ResetPath();
    onPathEnd.Invoke();
}

Routine WaypointMover::Crawl() {
    if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetTrigger(kHitTrigger);
    if (NavMeshAgent* agent = Agent()) agent->SetStopped(true);
    co_await WaitForSeconds(kCrawlSlowAfterSeconds);
    ChangeSpeed(kCrawlSpeed);
    if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetBool(kCrawlBool, true);
    // Waits only the remainder, so the whole halt lasts kCrawlHaltSeconds.
    co_await WaitForSeconds(kCrawlHaltSeconds - kCrawlSlowAfterSeconds);
    if (NavMeshAgent* agent = Agent()) agent->SetStopped(false);
}

}  // namespace kage
