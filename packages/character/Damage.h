#pragma once
// One blow, arrow or fall: how much it takes, who dealt it and where it struck.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "packages/character/HitZone.h"

namespace kage {

enum class DamageKind { Melee, Arrow, Other };

struct Damage {
    int value = 0;               // hit points before the zone's scale
    DamageKind kind = DamageKind::Other;
    HitZone zone = HitZone::Body;
    Ref<GameObject> sender;      // the fighter who dealt it, if any
    Vector3 hitPoint;            // where it struck, world space
    bool heavy = false;          // a heavy blow knocks the target into its hit reaction
};

}  // namespace kage
