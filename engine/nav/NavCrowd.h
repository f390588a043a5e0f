#pragma once
// The agents moving on one navigation mesh, steered together so that they walk round each
// other. A thin owner of a Detour crowd: indices are the crowd's own slots.
#include <vector>

#include "engine/core/Math.h"

class dtCrowd;

namespace kage {

class NavMesh;

struct NavAgentParams {
    float radius = 0.4f;
    float height = 1.8f;
    float speed = 3.5f;
    float acceleration = 8.0f;
    friend bool operator==(const NavAgentParams&, const NavAgentParams&) = default;
};

struct NavAgentState {
    Vector3 position;
    Vector3 velocity;
    bool moving = false;            // has a move target it has not given up on
    std::vector<Vector3> corners;   // the next few turns of its path
};

class NavCrowd {
  public:
    NavCrowd(NavMesh& mesh, int maxAgents, float maxAgentRadius);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // A crowd slot at the mesh point nearest `position`, or -1 when there is none near or the
    // crowd is full.
    [[nodiscard]] int Add(Vector3 position, const NavAgentParams& params);
    void Remove(int slot);
    void SetParams(int slot, const NavAgentParams& params);
    // Steers towards the mesh point nearest `target`; false when there is none.
    bool MoveTo(int slot, Vector3 target);
    void Stop(int slot);
    void Step(float seconds);
    [[nodiscard]] NavAgentState State(int slot) const;

  private:
    NavMesh& mesh_;
    dtCrowd* crowd_ = nullptr;
};

}  // namespace kage
