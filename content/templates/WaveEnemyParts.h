#pragma once
// What turns an AI fighter template into a wave enemy of the defend-the-base and zombie modes:
// a DamageManager on its root (walking with the fighter's waypoint mover), a HitBody on each
// of its hit boxes with the zone codes head 0, body 1 and thighs 2 (the thighs make a normal
// enemy crawl). The fighter's DeathHandler and the DamageManager's death make its two healths
// one life. Call it after the fighter is built.
#include "game/profile/DefendBaseEnemyType.h"

namespace kage {
class DamageManager;
class GameObject;
}  // namespace kage

namespace kage::content {

// Returns the enemy's DamageManager for the caller's own settings.
DamageManager& AddWaveEnemyParts(GameObject& root, DefendBaseEnemyType type, int waveHealth);

}  // namespace kage::content
