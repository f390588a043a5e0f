#pragma once
// Walks its object over the active navigation mesh towards a destination, steered round the
// other agents. The object's position follows the agent (and its facing the direction of
// travel) after every frame, its feet on the solid ground just below the mesh; the agent stops
// within `stoppingDistance` of the goal.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshPathStatus.h"

namespace kage {

class NavMeshAgent final : public Behaviour {
  public:
    float speed = 3.5f;            // metres a second
    float angularSpeed = 720.0f;   // degrees a second when turning to the direction of travel
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.4f;
    float height = 1.8f;
    bool updatePosition = true;
    bool updateRotation = true;

    // Plans a path to the point. False (and no move) when there is no mesh, the agent is not on
    // it, or no mesh lies near the point; a point that cannot be reached gives a partial path
    // to the nearest reachable point.
    bool SetDestination(Vector3 target);
    // Stops and forgets the path.
    void ResetPath();
    // Moves the agent at once to the mesh point nearest `position`; false when there is none.
    bool Warp(Vector3 position);

    [[nodiscard]] Vector3 destination() const { return destination_; }
    [[nodiscard]] NavMeshPathStatus pathStatus() const { return status_; }
    [[nodiscard]] bool hasPath() const { return moving_; }
    [[nodiscard]] float remainingDistance() const;
    [[nodiscard]] Vector3 velocity() const { return velocity_; }
    [[nodiscard]] bool isOnNavMesh() const { return slot_ >= 0; }
    [[nodiscard]] bool isStopped() const { return stopped_; }
    // Halts without forgetting the path (false resumes it).
    void SetStopped(bool value);

    // `p` put down onto the solid ground ("Default" or "Ground") within 0.3 m of it: the mesh
    // lies up to one of its cells above the ground.
    [[nodiscard]] static Vector3 OnGround(Vector3 p);

    // Every enabled agent, in the order they were enabled.
    [[nodiscard]] static std::vector<NavMeshAgent*> All();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    bool Attach();
    void Detach();
    [[nodiscard]] bool Attached() const;
    void Follow();
    void FaceTravel(Vector3 velocity);

    [[nodiscard]] NavAgentParams Params() const { return {radius, height, speed, acceleration}; }

    int slot_ = -1;
    NavAgentParams sent_;  // what the crowd last heard
    uint64_t generation_ = 0;
    Vector3 destination_;
    Vector3 goal_;  // the reachable end of the path
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    bool moving_ = false;
    bool stopped_ = false;
    Vector3 velocity_;
    std::vector<Vector3> corners_;
    static inline std::vector<Ref<NavMeshAgent>> enabled_;
};

}  // namespace kage
