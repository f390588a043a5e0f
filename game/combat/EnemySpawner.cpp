/*
 * Draws a random path for an enemy and starts its WaypointMover on it. An empty list, a lost path
 * or a missing mover is logged and ends the call before the enemy is moved.
 */
#include "game/combat/EnemySpawner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "packages/waypoints/WaypointMover.h"

namespace kage {

void EnemySpawner::DecidePath(GameObject& enemy) {
    if (pathManagers.empty()) {
        Debug::LogError("EnemySpawner " + gameObject().name + ": no path to send " + enemy.name +
                        " along");
        return;
    }
    // Relies on Range leaving out its upper bound: three paths give 0, 1 or 2.
    randValue = Random::Range(0, static_cast<int>(pathManagers.size()));
    PathManager* path = pathManagers[static_cast<size_t>(randValue)].get();
    auto* mover = enemy.GetComponent<WaypointMover>();
    if (path == nullptr || mover == nullptr) {
        Debug::LogError("EnemySpawner " + gameObject().name + ": " + enemy.name +
                        (path ? " has no waypoint mover" : " drew a path that is gone"));
        return;
    }
    path->gameObject().SetActive(true);
    mover->SetPath(*path);
    mover->StartMove();
}

}  // namespace kage
