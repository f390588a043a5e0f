#pragma once
// A cut-scene object of the last mission that removes itself five seconds after it wakes and
// shows the briefing's play button as it goes.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage {

class cUTsCENELEVEL20 : public Behaviour {
  public:
    static constexpr float kLifeSeconds = 5;
    static inline Ref<cUTsCENELEVEL20> instace;  // kept for scene bindings; never set
    Ref<GameObject> cam2;                        // kept for scene bindings; unused

    void Awake() override {
        Invoke([this] { Destroyme(); }, kLifeSeconds);
    }
    void Destroyme();
};

}  // namespace kage
