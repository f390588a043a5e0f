/*
 * Finds a box's fighter by searching upward on each call, caching nothing.
 */
#include "packages/character/HitBox.h"

#include "engine/core/GameObject.h"
#include "packages/character/HealthController.h"

namespace kage {

HealthController* HitBox::Owner() const {
    return gameObject().GetComponentInParent<HealthController>();
}

}  // namespace kage
