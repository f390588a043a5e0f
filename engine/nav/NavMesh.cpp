/*
 * Loads a built Detour mesh and answers nearest-point, path and step queries on it. A query first
 * looks for the nearest open polygon within some reach and gives an empty result when there is
 * none. SetAreaOpen rewrites polygon flags in place, so opening or closing a door affects the next
 * query without a rebuild. The const methods share one query object that keeps search state
 * inside, so paths must not be searched from several threads at once.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>

namespace kage {
namespace {

constexpr int kMaxQueryNodes = 4096;
// A longer route is cut off at this many polygons and comes back as partial.
constexpr int kMaxPathPolys = 512;
// A goal off the mesh is searched for this far around; one closer to the mesh than
// kOnMeshTolerance counts as on it.
constexpr float kGoalReach = 10.0f;
constexpr float kOnMeshTolerance = 0.5f;

std::array<float, 3> Arr(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 Vec(const float* p) { return {p[0], p[1], p[2]}; }

struct Nearest {
    dtPolyRef ref = 0;
    Vector3 point;
};

Nearest FindNearest(const dtNavMeshQuery& query, Vector3 near, float reach) {
    // The default filter passes polygons that have a flag set, so closed ones are not found.
    const dtQueryFilter filter;
    const auto center = Arr(near);
    const float extents[3] = {reach, reach * 2.0f, reach};
    Nearest n;
    float point[3] = {0, 0, 0};
    if (dtStatusFailed(query.findNearestPoly(center.data(), extents, &filter, &n.ref, point))) {
        n.ref = 0;
    }
    n.point = Vec(point);
    return n;
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::FromData(unsigned char* data, int size) {
    // On an early return the destructor frees whatever was allocated so far; both Detour free
    // calls accept null.
    std::unique_ptr<NavMesh> nav(new NavMesh());
    nav->mesh_ = dtAllocNavMesh();
    nav->query_ = dtAllocNavMeshQuery();
    if (!nav->mesh_ || !nav->query_) {
        dtFree(data);
        return nullptr;
    }
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds; until then it has to be
    // freed here. That is why a failing query init below does not free it again.
    if (dtStatusFailed(nav->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    if (dtStatusFailed(nav->query_->init(nav->mesh_, kMaxQueryNodes))) return nullptr;
    return nav;
}

NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 near, float reach) const {
    Nearest n = FindNearest(*query_, near, reach);
    if (n.ref == 0) return std::nullopt;
    return n.point;
}

NavPath NavMesh::CalculatePath(Vector3 from, Vector3 to) const {
    NavPath path;
    const Nearest start = FindNearest(*query_, from, 2.0f);
    const Nearest end = FindNearest(*query_, to, kGoalReach);
    if (start.ref == 0 || end.ref == 0) return path;
    const dtQueryFilter filter;
    std::array<dtPolyRef, kMaxPathPolys> polys{};
    int count = 0;
    const auto s = Arr(start.point), e = Arr(end.point);
    if (dtStatusFailed(query_->findPath(start.ref, end.ref, s.data(), e.data(), &filter,
                                        polys.data(), &count, kMaxPathPolys)) ||
        count == 0) {
        return path;
    }
    // A path that stops short ends at the point of its last polygon nearest the goal.
    const Vector3 offMesh = to - end.point;
    // Complete needs both: the search reached the goal's polygon, and the goal lay within 0.5 of
    // the mesh sideways. A goal 3 metres off the edge is walked to as near as possible but counts
    // as partial. Height is left out.
    const bool complete = polys[static_cast<size_t>(count - 1)] == end.ref &&
                          Vector3{offMesh.x, 0, offMesh.z}.magnitude() <= kOnMeshTolerance;
    float goal[3];
    query_->closestPointOnPoly(polys[static_cast<size_t>(count - 1)], e.data(), goal, nullptr);
    std::array<float, kMaxPathPolys * 3> straight{};
    int corners = 0;
    // Pulls the chain of polygons tight into corner points; a route inside one polygon gives just
    // its two ends.
    query_->findStraightPath(s.data(), goal, polys.data(), count, straight.data(), nullptr,
                             nullptr, &corners, kMaxPathPolys);
    for (int i = 0; i < corners; ++i) path.corners.push_back(Vec(&straight[static_cast<size_t>(i) * 3]));
    path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return path;
}

std::optional<Vector3> NavMesh::MoveAlongSurface(Vector3 from, Vector3 to) const {
    const Nearest start = FindNearest(*query_, from, 1.0f);
    if (start.ref == 0) return std::nullopt;
    const dtQueryFilter filter;
    const auto s = Arr(start.point), e = Arr(to);
    float result[3];
    std::array<dtPolyRef, 16> visited{};
    int count = 0;
    if (dtStatusFailed(query_->moveAlongSurface(start.ref, s.data(), e.data(), &filter, result,
                                                visited.data(), &count, 16)) ||
        count == 0) {
        return std::nullopt;
    }
    float height = result[1];
    // moveAlongSurface does not fit its result to the surface height, so the height is read from
    // the last polygon visited. If that fails, the unadjusted height stays.
    query_->getPolyHeight(visited[static_cast<size_t>(count - 1)], result, &height);
    return Vector3{result[0], height, result[2]};
}

int NavMesh::polygonCount() const {
    const dtNavMesh& m = *mesh_;
    int count = 0;
    for (int i = 0; i < m.getMaxTiles(); ++i) {
        const dtMeshTile* tile = m.getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

int NavMesh::SetAreaOpen(unsigned char area, bool open) {
    // Read through a const reference because Detour's public getTile is the const one.
    const dtNavMesh& m = *mesh_;
    int count = 0;
    for (int i = 0; i < m.getMaxTiles(); ++i) {
        const dtMeshTile* tile = m.getTile(i);
        if (!tile || !tile->header) continue;
        const dtPolyRef base = m.getPolyRefBase(tile);
        for (int p = 0; p < tile->header->polyCount; ++p) {
            if (tile->polys[p].getArea() != area) continue;
            // A polygon's reference is its tile's base with the polygon's index in the low bits.
            // Polygons already in the wanted state are set and counted too.
            mesh_->setPolyFlags(base | static_cast<dtPolyRef>(p), open ? kWalkFlag : 0);
            ++count;
        }
    }
    return count;
}

}  // namespace kage
