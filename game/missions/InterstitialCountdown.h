#pragma once
// The countdown a frozen screen shows before an interstitial: `panel` comes up and `label`
// reads "Viewing Advertisement.... " with steps, steps - 1, ... 0, half a second of real time
// apart (game time is frozen meanwhile); then the panel goes and the ad manager, if there is
// one, shows an interstitial if one is ready. Run it on the screen's own behaviour.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace kage {

inline constexpr std::string_view kViewingAdvertisement = "Viewing Advertisement.... ";
inline constexpr float kCountdownStepSeconds = 0.5f;

Routine InterstitialCountdown(Ref<GameObject> panel, Ref<Text> label, int steps);

}  // namespace kage
