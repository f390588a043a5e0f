#pragma once
// Marks a collider of a fighter as one of its hit zones; blows and arrows that strike it
// reach the fighter's HealthController (on this object or a parent).
#include "engine/core/Component.h"
#include "packages/character/HitZone.h"

namespace kage {

class HealthController;

class HitBox final : public Component {
  public:
    HitZone zone = HitZone::Body;

    // The fighter this box belongs to, or nullptr.
    [[nodiscard]] HealthController* Owner() const;
};

}  // namespace kage
