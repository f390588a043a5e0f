/*
 * Adds the wave health and hit handling to a fighter that is already built. The DamageManager goes
 * on the root, and each HitBox found below it gets a HitBody that points back to that manager and
 * carries its zone's code.
 */
#include "content/templates/WaveEnemyParts.h"

#include "engine/core/GameObject.h"
#include "game/combat/DamageManager.h"
#include "game/combat/HitBody.h"
#include "packages/character/HitBox.h"
#include "packages/waypoints/WaypointMover.h"

namespace kage::content {
namespace {

constexpr int kHeadSuffix = 0;
constexpr int kBodySuffix = 1;

int SuffixOf(HitZone zone) {
    switch (zone) {
        case HitZone::Head:
            return kHeadSuffix;
        case HitZone::Body:
            return kBodySuffix;
        case HitZone::Legs:
            return DamageManager::kCrawlSuffix;
    }
    // A zone value outside the three cases counts as a body hit.
    return kBodySuffix;
}

}  // namespace

DamageManager& AddWaveEnemyParts(GameObject& root, DefendBaseEnemyType type, int waveHealth) {
    auto& wave = root.AddComponent<DamageManager>();
    wave.enemyType = type;
    wave.maxHealth = wave.currentHealth = waveHealth;
    // A fighter without a mover leaves mavMove unset.
    if (auto* mover = root.GetComponent<WaypointMover>()) wave.mavMove = *mover;
    for (HitBox* box : root.GetComponentsInChildren<HitBox>(true)) {
        auto& body = box->gameObject().AddComponent<HitBody>();
        body.damageManage = wave;
        body.suffix = SuffixOf(box->zone);
    }
    return wave;
}

}  // namespace kage::content
