#include "packages/waypoints/PathManager.h"

#include "engine/core/Transform.h"

namespace kage {

std::vector<Vector3> PathManager::Points() const {
    std::vector<Vector3> points;
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) points.push_back(t.GetChild(i).position());
    return points;
}

}  // namespace kage
