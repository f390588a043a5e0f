#pragma once
// Builds the navigation mesh of its object's subtree (a level) once it has been enabled and
// its subtree has woken (at the first frame, or when an agent first needs it), and steps the
// crowd of agents on it every frame in game time. The most recently enabled surface is the
// one agents join.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSettings.h"

namespace kage {

class NavMeshDoor;

class NavMeshSurface final : public Behaviour {
  public:
    NavMeshSettings settings;
    int layerMask;  // layers whose solid colliders are walked on or walked round

    NavMeshSurface();

    void OnEnable() override;
    void Start() override { BuildIfPending(); }
    void OnDisable() override;
    void Update() override;

    // Builds again from the colliders as they are now; agents join the new mesh.
    bool BuildNavMesh();
    // Builds now if enabled and not built since.
    void BuildIfPending();
    // Opens or shuts the doorway of `door` (one of this surface's NavMeshDoors) on the built
    // mesh as the door now stands; agents plan round a shut door and through an open one.
    void ApplyDoor(const NavMeshDoor& door);

    [[nodiscard]] const NavMesh* navMesh() const { return mesh_.get(); }
    [[nodiscard]] NavCrowd* crowd() const { return crowd_.get(); }
    // Changes with every build, so agents know their crowd slot went with the old mesh.
    [[nodiscard]] uint64_t generation() const { return generation_; }
    [[nodiscard]] double buildSeconds() const { return buildSeconds_; }

    [[nodiscard]] static NavMeshSurface* Active() { return active_.get(); }

  private:
    void Drop();

    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    std::vector<Ref<NavMeshDoor>> doors_;  // by doorway area, as the mesh was built
    uint64_t generation_ = 0;
    bool pending_ = false;
    double buildSeconds_ = 0;
    static inline Ref<NavMeshSurface> active_;
    static inline uint64_t nextGeneration_ = 1;
};

}  // namespace kage
