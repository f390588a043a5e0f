#pragma once
// An objective volume whose effect depends on the mission: it reveals the next objective
// (missions 1, 4, 5, 6, 12, 16), hides one (3), or hands the hero the sword before revealing
// it (19). Volumes that revealed something switch themselves off.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage {

class LevelTask : public Behaviour {
  public:
    static inline Ref<LevelTask> instance;  // kept for scene bindings; nothing sets it
    Ref<GameObject> EnableAfterComplete;

    void OnTriggerEnter(Collider& other) override;

  private:
    void Reveal(bool shown);
};

}  // namespace kage
