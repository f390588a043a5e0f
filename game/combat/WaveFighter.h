#pragma once
// Makes an AI fighter a wave enemy with a DamageManager beside its HealthController. Arrows
// are the DamageManager's: the hero's bow hands each one to the struck HitBody, so the
// fighter's own health gives back what an arrow took and then follows the DamageManager's
// hit points down. Any other blow (a sword, a scripted kill) goes through the fighter's own
// health as usual; whichever of the two falls first fells the other (DamageManager::Dead and
// DeathHandler), so the wave always hears of the death.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace kage {

class DamageManager;
class HealthController;

class WaveFighter final : public Behaviour {
  public:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    Ref<HealthController> health_;
    Ref<DamageManager> damage_;
    ListenerToken token_ = 0;
};

}  // namespace kage
