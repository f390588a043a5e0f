/*
 * Walks its object over the active surface's mesh by holding a slot in that surface's crowd.
 * SetDestination computes a path to learn how far the goal can be reached, then hands the
 * reachable end to the crowd; LateUpdate copies the crowd's position and velocity back until the
 * goal is near. A slot belongs to one generation of the surface, so it is used only after Attached
 * or Attach has confirmed it, and LateUpdate attaches again after a rebuild.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace kage {
namespace {

// Closer than this to the goal counts as arrived even with no stopping distance.
constexpr float kArrivalTolerance = 0.1f;
// Slower than this (metres a second) the agent keeps its facing.
constexpr float kTurnSpeedThreshold = 0.1f;
// The mesh lies up to a cell above the ground; feet are put back on what is below within this.
constexpr float kGroundSnap = 0.3f;

}  // namespace

Vector3 NavMeshAgent::OnGround(Vector3 p) {
    RaycastHit hit;
    const int ground = LayerMask::GetMask({"Default", "Ground"});
    // Starts 0.3 above p and ends 0.3 below it: at height 1.2 the ray runs from 1.5 down to 0.9.
    // Without a hit the height stays as it was.
    if (Physics::Raycast(p + Vector3{0, kGroundSnap, 0}, {0, -1, 0}, hit, kGroundSnap * 2, ground,
                         QueryTriggerInteraction::Ignore)) {
        p.y = hit.point.y;
    }
    return p;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    destination_ = target;
    if (!Attached() && !Attach()) return false;
    NavMeshSurface* surface = NavMeshSurface::Active();
    NavPath path = surface->navMesh()->CalculatePath(transform().position(), target);
    status_ = path.status;
    if (path.status == NavMeshPathStatus::PathInvalid || path.corners.empty()) {
        ResetPath();
        return false;
    }
    // With a partial path this is the reachable end, not the target asked for.
    goal_ = path.corners.back();
    moving_ = surface->crowd()->MoveTo(slot_, goal_);
    // goal_ and moving_ are kept, so SetStopped(false) can send the same goal again.
    if (stopped_) surface->crowd()->Stop(slot_);
    return moving_;
}

void NavMeshAgent::ResetPath() {
    moving_ = false;
    corners_.clear();
    if (Attached()) NavMeshSurface::Active()->crowd()->Stop(slot_);
}

bool NavMeshAgent::Warp(Vector3 position) {
    // The slot goes first: the crowd holds its own position for it, which Follow would otherwise
    // copy back over the new one.
    Detach();
    transform().SetPosition(position);
    moving_ = false;
    return Attach();
}

float NavMeshAgent::remainingDistance() const {
    if (!moving_) return 0;
    float total = 0;
    Vector3 from = transform().position();
    for (Vector3 c : corners_) {
        total += Vector3::FlatDistance(from, c);
        from = c;
    }
    // The crowd reports just the next few corners, so the rest counts as a straight line to the
    // goal. On the ground plane, from (0, 0) by a corner at (3, 0) to (3, 4) gives 3 + 4 = 7.
    return total + Vector3::FlatDistance(from, goal_);
}

void NavMeshAgent::SetStopped(bool value) {
    stopped_ = value;
    if (!Attached()) return;
    NavCrowd& crowd = *NavMeshSurface::Active()->crowd();
    if (value) {
        crowd.Stop(slot_);
    } else if (moving_) {
        crowd.MoveTo(slot_, goal_);
    }
}

std::vector<NavMeshAgent*> NavMeshAgent::All() {
    std::vector<NavMeshAgent*> all;
    for (const Ref<NavMeshAgent>& a : enabled_) {
        if (a) all.push_back(a.get());
    }
    return all;
}

void NavMeshAgent::OnEnable() {
    std::erase_if(enabled_, [](const Ref<NavMeshAgent>& a) { return !a; });
    enabled_.emplace_back(this);
    Attach();
}

void NavMeshAgent::OnDisable() {
    Detach();
    std::erase_if(enabled_, [this](const Ref<NavMeshAgent>& a) { return !a || a.get() == this; });
}

void NavMeshAgent::LateUpdate() {
    if (!Attached() && !Attach()) return;
    Follow();
}

bool NavMeshAgent::Attach() {
    NavMeshSurface* surface = NavMeshSurface::Active();
    // A pending build has to run before the crowd and generation are read, so that the slot
    // belongs to the new mesh.
    if (surface) surface->BuildIfPending();
    if (!surface || !surface->crowd()) return false;
    sent_ = Params();
    slot_ = surface->crowd()->Add(transform().position(), sent_);
    generation_ = slot_ >= 0 ? surface->generation() : 0;
    if (slot_ >= 0 && moving_) surface->crowd()->MoveTo(slot_, goal_);
    return slot_ >= 0;
}

void NavMeshAgent::Detach() {
    // After a rebuild the same number may be another agent's slot in the new crowd, so a stale one
    // is just forgotten.
    if (Attached()) NavMeshSurface::Active()->crowd()->Remove(slot_);
    slot_ = -1;
    generation_ = 0;
}

bool NavMeshAgent::Attached() const {
    const NavMeshSurface* surface = NavMeshSurface::Active();
    return slot_ >= 0 && surface && surface->crowd() && surface->generation() == generation_;
}

void NavMeshAgent::Follow() {
    NavCrowd& crowd = *NavMeshSurface::Active()->crowd();
    // The crowd is told only when the tuning changed (a crawl slows the walker, a chase runs).
    if (const NavAgentParams now = Params(); now != sent_) {
        crowd.SetParams(slot_, now);
        sent_ = now;
    }
    const NavAgentState state = crowd.State(slot_);
    velocity_ = state.velocity;
    corners_ = state.corners;
    if (updatePosition) transform().SetPosition(OnGround(state.position));
    if (updateRotation) FaceTravel(state.velocity);
    // Measured after the transform and corners_ have been updated, so that it uses this frame's
    // values.
    if (moving_ && remainingDistance() <= std::max(stoppingDistance, kArrivalTolerance)) {
        ResetPath();
        velocity_ = {};
    }
}

void NavMeshAgent::FaceTravel(Vector3 v) {
    Vector3 flat{v.x, 0, v.z};
    if (flat.magnitude() < kTurnSpeedThreshold) return;
    const float current = transform().forward().yaw();
    const float wanted = flat.yaw();
    // Brings the turn into -180 to 180, the short way round: from 10 to 350 the difference of 340
    // becomes -20.
    float delta = std::remainder(wanted - current, 360.0f);
    const float step = angularSpeed * Time::deltaTime;
    // With angularSpeed 120 and a frame of 0.02 seconds, the turn is at most 2.4 degrees. While
    // deltaTime is 0 the facing holds.
    delta = std::clamp(delta, -step, step);
    transform().SetRotation(Quaternion::Euler(0, current + delta, 0));
}

}  // namespace kage
