#pragma once
// A spawn point of the defend-the-base waves: the paths that lead from it to the base. Each
// enemy spawned here walks one of them, drawn at random.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "packages/waypoints/PathManager.h"

namespace kage {

class GameObject;

class EnemySpawner final : public Behaviour {
  public:
    std::vector<Ref<PathManager>> pathManagers;  // scene setting; at least one
    int randValue = -1;                          // index of the path chosen last

    // Draws a path, switches it on and sends `enemy`'s waypoint mover along it from its start.
    void DecidePath(GameObject& enemy);
};

}  // namespace kage
