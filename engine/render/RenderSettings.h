#pragma once
// How the world around the objects looks: sky, ambient light, fog and the bloom effect. One set
// for the whole game; scenes set what they need when they load.
#include "engine/core/Math.h"

namespace kage {

class RenderSettings {
  public:
    // The sky from straight up to the horizon; the horizon colour is also the fog's.
    static inline Color skyTopColor{0.05f, 0.05f, 0.08f, 1};
    static inline Color skyHorizonColor{0.42f, 0.23f, 0.21f, 1};
    static inline Color skyGroundColor{0.09f, 0.07f, 0.08f, 1};  // below the horizon
    static inline Color ambientLight{0.30f, 0.27f, 0.32f, 1};

    // Linear fog in metres from the camera: none before the start, all fog at the end or at the
    // camera's far clipping distance, whichever is nearer.
    static inline bool fog = true;
    static inline float fogStartDistance = 30;
    static inline float fogEndDistance = 250;

    // The bloom colour effect: bright and emissive colours glow. The settings menu switches it.
    static inline bool bloom = false;
};

}  // namespace kage
