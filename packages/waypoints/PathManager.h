#pragma once
// A waypoint path: the children of its object, in child order, are the points to walk.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace kage {

class PathManager final : public Behaviour {
  public:
    bool loop = false;  // after the last point, walk on to the first again

    // The world positions of the points as they are now.
    [[nodiscard]] std::vector<Vector3> Points() const;
    [[nodiscard]] int count() const { return transform().childCount(); }
    // The world position of point `index` (0 .. count() - 1) as it is now.
    [[nodiscard]] Vector3 Point(int index) const { return transform().GetChild(index).position(); }
};

}  // namespace kage
