#pragma once
// The F3 overlay: frame, logic and render time and the draw calls of the last frame, in a
// corner above everything, in every scene. F3 shows and hides it.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace kage {

class StatsOverlay final : public Behaviour {
  public:
    // Makes the overlay in the persistent scene, hidden.
    static StatsOverlay& Create();

    Ref<GameObject> panel;
    Ref<Text> statsText;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    ListenerToken listening_ = 0;
};

}  // namespace kage
