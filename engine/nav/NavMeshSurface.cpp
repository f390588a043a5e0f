/*
 * Ties one navigation mesh and its crowd to the life of the surface. Enabling only marks a build
 * as pending; the next Start, Update or BuildIfPending carries it out, and Update then steps the
 * crowd. A build drops the old mesh first, so a failed one leaves neither mesh nor crowd.
 */
#include "engine/nav/NavMeshSurface.h"

#include <chrono>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavInputGeometry.h"
#include "engine/nav/NavMeshDoor.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/LayerMask.h"

namespace kage {
namespace {

// Agents bigger than the mesh was built for (giants) still fit in the crowd's grid.
constexpr float kMaxAgentRadiusFactor = 3.0f;

}  // namespace

NavMeshSurface::NavMeshSurface() : layerMask(LayerMask::GetMask({"Default", "Ground"})) {}

void NavMeshSurface::OnEnable() {
    pending_ = true;
    active_ = this;
}

void NavMeshSurface::OnDisable() {
    Drop();
    // A surface enabled later may have taken over as the active one, and must stay so.
    if (active_.get() == this) active_.reset();
}

void NavMeshSurface::Update() {
    BuildIfPending();
    if (crowd_) crowd_->Step(Time::deltaTime);
}

void NavMeshSurface::BuildIfPending() {
    if (pending_) BuildNavMesh();
}

bool NavMeshSurface::BuildNavMesh() {
    Drop();
    // Cleared before the outcome is known, so that a failed build is not tried again every frame.
    pending_ = false;
    const auto started = std::chrono::steady_clock::now();
    const NavInputGeometry geometry = NavInputGeometry::FromScene(gameObject(), layerMask);
    std::string error;
    mesh_ = NavMeshBuilder::Build(geometry, settings, &error);
    buildSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!mesh_) {
        Debug::LogError("Navigation mesh of " + gameObject().name + " not built: " + error);
        return false;
    }
    crowd_ = std::make_unique<NavCrowd>(*mesh_, settings.maxAgents,
                                        settings.agentRadius * kMaxAgentRadiusFactor);
    generation_ = nextGeneration_++;
    for (const NavDoorInput& doorway : geometry.doors()) {
        // Kept in the order of geometry.doors(), which numbered the areas: the index here is the
        // doorway's area offset.
        doors_.emplace_back(*doorway.door);
        ApplyDoor(*doorway.door);
    }
    return true;
}

void NavMeshSurface::ApplyDoor(const NavMeshDoor& door) {
    if (!mesh_) return;  // the build to come reads the door as it stands then
    for (size_t i = 0; i < doors_.size(); ++i) {
        if (doors_[i].get() != &door) continue;
        mesh_->SetAreaOpen(static_cast<unsigned char>(NavMesh::kFirstDoorArea + i), door.isOpen());
        return;
    }
}

void NavMeshSurface::Drop() {
    // The crowd was made on the mesh, so it goes first.
    crowd_.reset();
    mesh_.reset();
    doors_.clear();
    generation_ = 0;
}

}  // namespace kage
