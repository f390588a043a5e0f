#pragma once
// The ears of the game. `volume` and `pause` apply to everything the game plays. Put on an
// object (the camera), it is where 3D sources are heard from: the most recently enabled
// listener counts; with none, 3D sources are heard at full volume from straight ahead.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace kage {

class AudioListener final : public Behaviour {
  public:
    static inline float volume = 1.0f;
    static inline bool pause = false;

    void OnEnable() override { current_ = this; }
    void OnDisable() override {
        if (current_.get() == this) current_.reset();
    }

    [[nodiscard]] static AudioListener* Current() { return current_.get(); }

  private:
    static inline Ref<AudioListener> current_;
};

}  // namespace kage
