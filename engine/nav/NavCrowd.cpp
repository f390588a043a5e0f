/*
 * Puts agents on a navigation mesh and moves them through a Detour crowd. Add and MoveTo first
 * pull their point onto the mesh and refuse one that is too far from it; Step then advances the
 * agents together, and State copies out the result for one slot. The crowd keeps a pointer to the
 * mesh, so the mesh must outlive this object.
 */
#include "engine/nav/NavCrowd.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/NavMesh.h"

namespace kage {
namespace {

// Half sizes: the box reaches 2 to each side and 4 up and down.
constexpr float kSearchExtents[3] = {2.0f, 4.0f, 2.0f};

dtCrowdAgentParams ToDetour(const NavAgentParams& p) {
    dtCrowdAgentParams d{};
    d.radius = p.radius;
    d.height = p.height;
    d.maxSpeed = p.speed;
    d.maxAcceleration = p.acceleration;
    // Both ranges grow with the agent: a radius of 0.4 gives 4.8 for neighbours and walls, and 12
    // for path shortcuts.
    d.collisionQueryRange = p.radius * 12.0f;
    d.pathOptimizationRange = p.radius * 30.0f;
    d.separationWeight = 2.0f;
    d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    d.obstacleAvoidanceType = 1;
    return d;
}

Vector3 Vec(const float* p) { return {p[0], p[1], p[2]}; }

// The mesh polygon and point nearest `at`; ref 0 when none lies within the search box.
dtPolyRef NearestPoly(const NavMesh& mesh, const dtCrowd& crowd, Vector3 at, float* point) {
    dtPolyRef ref = 0;
    const float center[3] = {at.x, at.y, at.z};
    // Success alone is not a hit: with nothing in the box the call still succeeds and ref stays 0.
    if (dtStatusFailed(mesh.query().findNearestPoly(center, kSearchExtents, crowd.getFilter(0),
                                                    &ref, point))) {
        return 0;
    }
    return ref;
}

}  // namespace

NavCrowd::NavCrowd(NavMesh& mesh, int maxAgents, float maxAgentRadius) : mesh_(mesh) {
    crowd_ = dtAllocCrowd();
    crowd_->init(maxAgents, maxAgentRadius, &mesh.detour());
}

NavCrowd::~NavCrowd() { dtFreeCrowd(crowd_); }

int NavCrowd::Add(Vector3 position, const NavAgentParams& params) {
    float point[3];
    if (NearestPoly(mesh_, *crowd_, position, point) == 0) return -1;
    const dtCrowdAgentParams p = ToDetour(params);
    return crowd_->addAgent(point, &p);
}

void NavCrowd::Remove(int slot) { crowd_->removeAgent(slot); }

void NavCrowd::SetParams(int slot, const NavAgentParams& params) {
    const dtCrowdAgentParams p = ToDetour(params);
    crowd_->updateAgentParameters(slot, &p);
}

bool NavCrowd::MoveTo(int slot, Vector3 target) {
    float point[3];
    const dtPolyRef ref = NearestPoly(mesh_, *crowd_, target, point);
    // True means that the request was taken. The crowd finds the path in later steps, and a
    // failure there shows in State as not moving.
    return ref != 0 && crowd_->requestMoveTarget(slot, ref, point);
}

void NavCrowd::Stop(int slot) { crowd_->resetMoveTarget(slot); }

void NavCrowd::Step(float seconds) {
    if (seconds > 0) crowd_->update(seconds, nullptr);
}

NavAgentState NavCrowd::State(int slot) const {
    const dtCrowdAgent* a = crowd_->getAgent(slot);
    NavAgentState s;
    // A free slot gives the default state: not moving and without corners.
    if (!a || !a->active) return s;
    s.position = Vec(a->npos);
    s.velocity = Vec(a->vel);
    s.moving = a->targetState != DT_CROWDAGENT_TARGET_NONE &&
               a->targetState != DT_CROWDAGENT_TARGET_FAILED;
    for (int i = 0; i < a->ncorners; ++i) s.corners.push_back(Vec(&a->cornerVerts[i * 3]));
    return s;
}

}  // namespace kage
