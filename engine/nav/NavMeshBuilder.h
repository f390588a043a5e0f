#pragma once
// Builds a navigation mesh from input geometry: the usual solo-mesh steps (rasterize, filter,
// regions, contours, polygons, detail, Detour data) with one config.
#include <memory>
#include <string>

#include "engine/nav/NavInputGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSettings.h"

namespace kage {

class NavMeshBuilder {
  public:
    // The mesh, or nullptr with the failed step in `error` (empty geometry, no walkable area).
    [[nodiscard]] static std::unique_ptr<NavMesh> Build(const NavInputGeometry& geometry,
                                                        const NavMeshSettings& settings,
                                                        std::string* error = nullptr);
};

}  // namespace kage
