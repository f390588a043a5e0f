/*
 * Copies the current positions into a new vector, which is empty for a path without children.
 */
#include "packages/waypoints/PathManager.h"

#include "engine/core/Transform.h"

namespace kage {

std::vector<Vector3> PathManager::Points() const {
    std::vector<Vector3> points;
    for (int i = 0; i < count(); ++i) points.push_back(Point(i));
    return points;
}

}  // namespace kage
