// Building the navigation mesh of a 200 x 200 m level with 500 boxes: through the engine
// (colliders collected from the scene, the build steps, the Detour mesh and its crowd) against
// the same build written straight against Recast and Detour on triangles made once. And what a
// door costs in the fort of mission 7: rebuilding the level's whole mesh against opening and
// shutting the cell door's doorway on the mesh built once.
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/RatioReporter.h"
#include "content/templates/FighterTemplates.h"
#include "content/world/LevelBuilder.h"
#include "content/world/LevelFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavInputGeometry.h"
#include "engine/nav/NavMeshDoor.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"

namespace {

constexpr int kBoxes = 500;
constexpr float kLevelSize = 200.0f;

// The size is the full extent, halved where a half extent is wanted, and the yaw is in degrees
// about the vertical axis.
struct Placed {
    kage::Vector3 center, size;
    float yaw;
};

std::vector<Placed> Layout() {
    std::vector<Placed> boxes;
    uint32_t s = 12345;
    auto next = [&s] {  // a fixed sequence, so both builds see the same level
        // Unsigned arithmetic wraps by definition, so the sequence is the same on every platform.
        // Dropping the low 8 bits leaves 24, which a float holds exactly, and dividing by 2^24
        // gives a value from 0 up to but not including 1.
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1 << 24);
    };
    // The ground slab is 1 m thick and centred half a metre down, so its top lies at height 0,
    // where the boxes stand.
    boxes.push_back({{0, -0.5f, 0}, {kLevelSize, 1, kLevelSize}, 0});
    for (int i = 0; i < kBoxes; ++i) {
        // Braces evaluate their elements left to right, so the order of the draws is fixed. Widths
        // and depths run from 1 to 6 m, heights from 0.5 to 3.5 m.
        kage::Vector3 size{1 + next() * 5, 0.5f + next() * 3, 1 + next() * 5};
        // Centres stay within 95 m of the middle: a draw of 0.75 gives 0.25 * 190 = 47.5. The
        // largest box reaches about 4.2 m from its centre at any yaw, so none hangs over the
        // slab's edge at 100 m.
        kage::Vector3 at{(next() - 0.5f) * (kLevelSize - 10), size.y / 2, (next() - 0.5f) * (kLevelSize - 10)};
        boxes.push_back({at, size, next() * 90});
    }
    return boxes;
}

kage::NavMeshSurface& BuildScene() {
    kage::Runtime::Reset();
    kage::GameObject& level = kage::GameObject::Create("level");
    // The level stays inactive until every box and the surface are in place, so they become active
    // together.
    level.SetActive(false);
    for (const Placed& p : Layout()) {
        kage::GameObject& box = level.CreateChild("box");
        box.transform().localPosition = p.center;
        box.transform().localRotation = kage::Quaternion::Euler(0, p.yaw, 0);
        box.AddComponent<kage::BoxCollider>().size = p.size;
    }
    auto& surface = level.AddComponent<kage::NavMeshSurface>();
    level.SetActive(true);
    return surface;
}

void BM_EngineNavBuild(benchmark::State& state) {
    kage::NavMeshSurface& surface = BuildScene();
    // The scene is made once, outside the timing; each iteration repeats the whole build from the
    // same colliders.
    for (auto _ : state) benchmark::DoNotOptimize(surface.BuildNavMesh());
    kage::Runtime::Reset();
}
BENCHMARK(BM_EngineNavBuild)->Unit(benchmark::kMillisecond);

// The reference: the same settings, every step called directly, nothing kept but the mesh.
dtNavMesh* BareBuild(const std::vector<float>& verts, const std::vector<int>& tris) {
    const kage::NavMeshSettings s;
    rcContext ctx(false);
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.agentMaxSlope;
    // Recast counts these in cells. Height and radius round up and climb rounds down, so rounding
    // never lets an agent through where it would not fit: with cells 0.2 high, a climb of 0.5
    // becomes 2 cells, not 3.
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
    c.maxSimplificationError = 1.3f;
    // Region areas are counted in cells of the grid: 64 is a patch of 8 by 8 and 400 one of 20 by
    // 20, so their size on the ground follows the cell size.
    c.minRegionArea = 64;
    c.mergeRegionArea = 400;
    c.maxVertsPerPoly = 6;
    c.detailSampleDist = c.cs * 6;
    c.detailSampleMaxError = c.ch;
    const int nv = static_cast<int>(verts.size() / 3), nt = static_cast<int>(tris.size() / 3);
    // The bounds come first because the grid size is worked out from them, and the heightfield
    // needs both.
    rcCalcBounds(verts.data(), nv, c.bmin, c.bmax);
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    rcHeightfield* hf = rcAllocHeightfield();
    rcCreateHeightfield(&ctx, *hf, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch);
    // Zero marks a triangle as unwalkable; the next call changes only those whose slope is within
    // the limit.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
    rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *hf, c.walkableClimb);
    // The filters run before compaction, which keeps only the spans still marked walkable. This
    // one can make low obstacles walkable, and the next two then remove ledges and spans with too
    // little headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *hf);
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *hf, *chf);
    // Pulls the walkable area in by the agent's radius, so that an agent can be treated as a point
    // on the mesh. The distance field must follow, as the regions are grown from it.
    rcErodeWalkableArea(&ctx, c.walkableRadius, *chf);
    rcBuildDistanceField(&ctx, *chf);
    rcBuildRegions(&ctx, *chf, 0, c.minRegionArea, c.mergeRegionArea);
    rcContourSet* cset = rcAllocContourSet();
    rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *cset);
    rcPolyMesh* pm = rcAllocPolyMesh();
    rcBuildPolyMesh(&ctx, *cset, c.maxVertsPerPoly, *pm);
    // Recast leaves the flags at zero, and Detour's default query filter rejects a polygon with no
    // flag set.
    for (int i = 0; i < pm->npolys; ++i) pm->flags[i] = 1;
    rcPolyMeshDetail* dm = rcAllocPolyMeshDetail();
    rcBuildPolyMeshDetail(&ctx, *pm, *chf, c.detailSampleDist, c.detailSampleMaxError, *dm);
    dtNavMeshCreateParams p{};
    p.verts = pm->verts;
    p.vertCount = pm->nverts;
    p.polys = pm->polys;
    p.polyAreas = pm->areas;
    p.polyFlags = pm->flags;
    p.polyCount = pm->npolys;
    p.nvp = pm->nvp;
    p.detailMeshes = dm->meshes;
    p.detailVerts = dm->verts;
    p.detailVertsCount = dm->nverts;
    p.detailTris = dm->tris;
    p.detailTriCount = dm->ntris;
    // Detour takes these in world units, unlike the cell counts given to Recast above.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    rcVcopy(p.bmin, pm->bmin);
    rcVcopy(p.bmax, pm->bmax);
    p.cs = c.cs;
    p.ch = c.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    dtCreateNavMeshData(&p, &data, &size);
    dtNavMesh* mesh = dtAllocNavMesh();
    // DT_TILE_FREE_DATA hands the data block to the mesh, so dtFreeNavMesh releases it too and it
    // must not be freed here.
    mesh->init(data, size, DT_TILE_FREE_DATA);
    // The working structures can go only now: the parameters pointed into the polygon and detail
    // meshes until dtCreateNavMeshData had copied them into its own block.
    rcFreeHeightField(hf);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pm);
    rcFreePolyMeshDetail(dm);
    return mesh;
}

void BM_BareRecastBuild(benchmark::State& state) {
    kage::NavInputGeometry geometry;
    for (const Placed& p : Layout()) {
        geometry.AddBox(p.center, p.size * 0.5f, kage::Quaternion::Euler(0, p.yaw, 0));
    }
    // Freeing the mesh is timed as well, and keeps memory from growing with the iteration count.
    for (auto _ : state) dtFreeNavMesh(BareBuild(geometry.vertices(), geometry.triangles()));
}
BENCHMARK(BM_BareRecastBuild)->Unit(benchmark::kMillisecond);

// The fort of mission 7, woken, with its mesh built; nullptr when the level cannot be read.
kage::NavMeshSurface* BuildFort() {
    kage::Runtime::Reset();
    // Registered before the level is built, so that the templates are there for the builder.
    kage::content::RegisterFighterTemplates();
    auto level = kage::content::LevelFile::ReadNamed("Mission07");
    if (!level) return nullptr;
    kage::GameObject& root = kage::content::LevelBuilder::Build(level.value());
    root.SetActive(true);
    kage::Runtime::Tick(1.0f / 60);
    return root.GetComponent<kage::NavMeshSurface>();
}

void BM_FortMeshRebuild(benchmark::State& state) {
    kage::NavMeshSurface* surface = BuildFort();
    // Returning here leaves the timing loop unentered, so the benchmark is reported as an error
    // rather than with a time.
    if (!surface) return state.SkipWithError("Mission07 cannot be read");
    for (auto _ : state) benchmark::DoNotOptimize(surface->BuildNavMesh());
    kage::Runtime::Reset();
}
BENCHMARK(BM_FortMeshRebuild)->Unit(benchmark::kMillisecond);

void BM_FortDoorSwitch(benchmark::State& state) {
    kage::NavMeshSurface* surface = BuildFort();
    kage::NavMeshDoor* door = nullptr;
    // A level that could not be read leaves the door null too, so both failures end in the one
    // check below.
    if (surface) door = surface->gameObject().GetComponentInChildren<kage::NavMeshDoor>();
    if (!door) return state.SkipWithError("no door in Mission07");
    for (auto _ : state) {
        // One iteration is a full open and shut, so each starts with the door as the last one left
        // it.
        door->SetOpen(true);
        door->SetOpen(false);
    }
    kage::Runtime::Reset();
}
BENCHMARK(BM_FortDoorSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The names must match the registered benchmarks. In the second pair the full rebuild comes
    // first, so a larger ratio means a cheaper door.
    return kage::bench::RunWithRatios(
        argc, argv, {{"navmesh_build_vs_bare_recast", "BM_EngineNavBuild", "BM_BareRecastBuild"},
                     {"navmesh_rebuild_vs_door_switch", "BM_FortMeshRebuild", "BM_FortDoorSwitch"}});
}
