#pragma once
// What an AI can sense: distances in metres, the field of view in degrees (the whole cone, not
// half of it). A stealth trigger hands these over when the hero comes near.
#include "engine/physics/LayerMask.h"

namespace kage {

struct DetectionSettings {
    float fieldOfView = 95;
    float minDetectDistance = 3.5f;   // closer than this is sensed whatever the facing
    float maxDetectDistance = 5;      // further than this is never seen
    float distanceToLostTarget = 5;   // a target further than this is given up
    int obstacleMask = LayerMask::GetMask({"Default", "Ground"});  // what blocks the view
};

}  // namespace kage
