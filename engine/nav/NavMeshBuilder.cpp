/*
 * Turns level triangles into a Detour navigation mesh by way of Recast. Build runs its steps in a
 * fixed order, each reading what the one before left in a shared Intermediates: Rasterize fills
 * the solid heightfield, Partition the compact one with its areas and regions, Polygonize the
 * contours, polygons and detail, and MakeDetour packs the result with the links. A step that fails
 * ends the build with its name in `error`.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <vector>

namespace kage {
namespace {

constexpr unsigned short kWalkFlag = NavMesh::kWalkFlag;
constexpr int kVertsPerPoly = 6;

// Owns the Recast objects of one build, so that every early return in Build frees them. Copying
// one would free them twice.
struct Intermediates {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~Intermediates() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

rcConfig MakeConfig(const NavInputGeometry& geometry, const NavMeshSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Metres become whole cells, rounded to the careful side: height and radius up, climb down.
    // With the default settings a height of 1.8 m is 18 cells of 0.1, a climb of 0.45 m is 4 (so
    // 0.4 m), and a radius of 0.4 m is 2 cells of 0.2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    const auto& v = geometry.vertices();
    rcCalcBounds(v.data(), static_cast<int>(v.size() / 3), cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

bool Rasterize(rcContext& ctx, const rcConfig& cfg, const NavInputGeometry& geometry,
               rcHeightfield& solid) {
    if (!rcCreateHeightfield(&ctx, solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                             cfg.ch)) {
        return false;
    }
    const auto& v = geometry.vertices();
    const auto& t = geometry.triangles();
    const int nv = static_cast<int>(v.size() / 3), nt = static_cast<int>(t.size() / 3);
    // Zero is Recast's null area. Triangles that are too steep keep it but are still rasterized,
    // so that walls stand in the way.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, v.data(), nv, t.data(), nt,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, v.data(), nv, t.data(), areas.data(), nt, solid,
                              cfg.walkableClimb)) {
        return false;
    }
    // This filter makes a span walkable when it lies within the climb of a walkable one below; the
    // next two only take away. Run last, it could give back what they had ruled out.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, solid);
    return true;
}

// Each doorway's floor gets an area of its own, so that its polygons are its own too. The
// passage is widened by the agent's radius on each side: a shut door keeps agents as far off
// as a wall does.
void MarkDoorways(rcContext& ctx, const NavInputGeometry& geometry, float radius,
                  rcCompactHeightfield& compact) {
    const auto& doors = geometry.doors();
    for (size_t i = 0; i < doors.size(); ++i) {
        const NavDoorInput& d = doors[i];
        const Vector3 h{d.halfExtents.x + radius, d.halfExtents.y, d.halfExtents.z + radius};
        float corners[4 * 3];
        for (int c = 0; c < 4; ++c) {
            // The corners go round the rectangle, (-x,-z), (+x,-z), (+x,+z), (-x,+z), so that its
            // edges do not cross. Recast tests them in x and z only; `bottom` and `top` bound the
            // height.
            const Vector3 local{(c == 1 || c == 2) ? h.x : -h.x, 0, c >= 2 ? h.z : -h.z};
            const Vector3 p = d.center + d.rotation * local;
            corners[c * 3] = p.x;
            corners[c * 3 + 1] = p.y;
            corners[c * 3 + 2] = p.z;
        }
        // Low enough to take in the floor the leaf stands on.
        const float bottom = d.center.y - d.halfExtents.y - radius, top = d.center.y + d.halfExtents.y;
        // Doorway i takes area kFirstDoorArea + i, the same sum by which NavMeshSurface::ApplyDoor
        // finds it again. Cells that are already unwalkable stay so.
        rcMarkConvexPolyArea(&ctx, corners, 4, bottom, top,
                             static_cast<unsigned char>(NavMesh::kFirstDoorArea + i), compact);
    }
}

bool Partition(rcContext& ctx, const rcConfig& cfg, const NavInputGeometry& geometry,
               float radius, Intermediates& m) {
    // Erosion keeps the mesh an agent's radius off walls and edges. It comes before the boxes and
    // doorways, so a box takes away just its own cells, with no margin.
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *m.solid,
                                   *m.compact) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *m.compact)) {
        return false;
    }
    for (const Bounds& box : geometry.unwalkable()) {
        Vector3 lo = box.min(), hi = box.max();
        const float bmin[3] = {lo.x, lo.y, lo.z}, bmax[3] = {hi.x, hi.y, hi.z};
        rcMarkBoxArea(&ctx, bmin, bmax, RC_NULL_AREA, *m.compact);
    }
    MarkDoorways(ctx, geometry, radius, *m.compact);
    // Regions do not cross from one area into another, so all areas must be marked by now. They
    // grow from the distance field, which has to come first.
    return rcBuildDistanceField(&ctx, *m.compact) &&
           rcBuildRegions(&ctx, *m.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea);
}

bool Polygonize(rcContext& ctx, const rcConfig& cfg, Intermediates& m) {
    if (!rcBuildContours(&ctx, *m.compact, cfg.maxSimplificationError, cfg.maxEdgeLen,
                         *m.contours) ||
        !rcBuildPolyMesh(&ctx, *m.contours, cfg.maxVertsPerPoly, *m.polys)) {
        return false;
    }
    // Recast leaves the flags zero. Only plain floor gets the walk flag here; polygons of another
    // area, such as a doorway's, go without it until the surface applies their door.
    for (int i = 0; i < m.polys->npolys; ++i) {
        if (m.polys->areas[i] == RC_WALKABLE_AREA) m.polys->flags[i] = kWalkFlag;
    }
    return rcBuildPolyMeshDetail(&ctx, *m.polys, *m.compact, cfg.detailSampleDist,
                                 cfg.detailSampleMaxError, *m.detail);
}

// Parallel arrays in Detour's layout: entry i of each belongs to link i, and `verts` holds six
// floats a link, start then end.
struct LinkArrays {
    std::vector<float> verts, radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas, dirs;
    std::vector<unsigned int> ids;
};

LinkArrays LinksOf(const NavInputGeometry& geometry) {
    LinkArrays a;
    unsigned int id = 0;
    for (const NavLinkInput& l : geometry.links()) {
        a.verts.insert(a.verts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
        a.radii.push_back(l.radius);
        a.flags.push_back(kWalkFlag);
        a.areas.push_back(RC_WALKABLE_AREA);
        a.dirs.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        a.ids.push_back(id++);
    }
    return a;
}

std::unique_ptr<NavMesh> MakeDetour(const rcConfig& cfg, const NavMeshSettings& s,
                                    const NavInputGeometry& geometry, const Intermediates& m) {
    // The params below only point into these arrays and into `m`, so both must live until
    // dtCreateNavMeshData has copied them.
    LinkArrays links = LinksOf(geometry);
    dtNavMeshCreateParams p{};
    p.verts = m.polys->verts;
    p.vertCount = m.polys->nverts;
    p.polys = m.polys->polys;
    p.polyAreas = m.polys->areas;
    p.polyFlags = m.polys->flags;
    p.polyCount = m.polys->npolys;
    p.nvp = m.polys->nvp;
    p.detailMeshes = m.detail->meshes;
    p.detailVerts = m.detail->verts;
    p.detailVertsCount = m.detail->nverts;
    p.detailTris = m.detail->tris;
    p.detailTriCount = m.detail->ntris;
    p.offMeshConVerts = links.verts.data();
    p.offMeshConRad = links.radii.data();
    p.offMeshConFlags = links.flags.data();
    p.offMeshConAreas = links.areas.data();
    p.offMeshConDir = links.dirs.data();
    p.offMeshConUserID = links.ids.data();
    p.offMeshConCount = static_cast<int>(links.radii.size());
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    rcVcopy(p.bmin, m.polys->bmin);
    rcVcopy(p.bmax, m.polys->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return nullptr;
    return NavMesh::FromData(data, size);
}

std::unique_ptr<NavMesh> Fail(std::string* error, const char* step) {
    if (error) *error = step;
    return nullptr;
}

}  // namespace

std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavInputGeometry& geometry,
                                               const NavMeshSettings& settings,
                                               std::string* error) {
    if (geometry.empty()) return Fail(error, "no geometry");
    rcContext ctx(false);
    const rcConfig cfg = MakeConfig(geometry, settings);
    Intermediates m;
    if (!Rasterize(ctx, cfg, geometry, *m.solid)) return Fail(error, "rasterize");
    // MarkDoorways numbers its areas without a check of its own, so too many doors must be turned
    // away before Partition.
    if (geometry.doors().size() > static_cast<size_t>(NavMesh::kMaxDoors))
        return Fail(error, "more doors than the mesh can switch");
    if (!Partition(ctx, cfg, geometry, settings.agentRadius, m)) return Fail(error, "regions");
    if (!Polygonize(ctx, cfg, m)) return Fail(error, "polygons");
    // Ground that is all too steep or too cramped gets this far without a failed step, and simply
    // yields no polygons.
    if (m.polys->npolys == 0) return Fail(error, "no walkable area");
    auto mesh = MakeDetour(cfg, settings, geometry, m);
    return mesh ? std::move(mesh) : Fail(error, "detour data");
}

}  // namespace kage
