#pragma once
// A built navigation mesh and the queries on it. Owns the Detour mesh and one query object;
// positions are world metres.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshPathStatus.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace kage {

struct NavPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners;  // from the start to the end (or the nearest reachable point)
};

class NavMesh {
  public:
    // Polygon flags: what agents walk on. A polygon with no flag is closed to every query.
    static constexpr unsigned short kWalkFlag = 1;
    // Areas: a doorway's polygons carry area kFirstDoorArea + its index among the level's
    // doors, below the walkable area (63) that everything else carries.
    static constexpr unsigned char kFirstDoorArea = 1;
    static constexpr int kMaxDoors = 62;

    // Takes ownership of Detour mesh data made by dtCreateNavMeshData; nullptr on failure.
    [[nodiscard]] static std::unique_ptr<NavMesh> FromData(unsigned char* data, int size);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The nearest point on the mesh within `reach` metres sideways (twice that up and down).
    [[nodiscard]] std::optional<Vector3> SamplePosition(Vector3 near, float reach = 2.0f) const;
    [[nodiscard]] NavPath CalculatePath(Vector3 from, Vector3 to) const;
    // Where a walker on the mesh at `from` ends up stepping towards `to`: it slides along the
    // mesh's edges and stands on its surface. Nothing when `from` is off the mesh.
    [[nodiscard]] std::optional<Vector3> MoveAlongSurface(Vector3 from, Vector3 to) const;
    [[nodiscard]] int polygonCount() const;
    // Opens (walkable) or closes (no flag) every polygon of `area`; how many there were.
    int SetAreaOpen(unsigned char area, bool open);

    [[nodiscard]] dtNavMesh& detour() const { return *mesh_; }
    [[nodiscard]] dtNavMeshQuery& query() const { return *query_; }

  private:
    NavMesh() = default;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
};

}  // namespace kage
