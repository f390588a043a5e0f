#pragma once
// The countdown before an interstitial, shared by the pause menu and the results screen: shows
// the panel, writes "Viewing Advertisement.... " and the steps left, one step every half second
// of real time (the game is frozen on both screens), then at 0 hides the panel and asks the ad
// manager for an interstitial if one is ready. Start it on the screen's own behaviour, so it
// stops with the screen.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace kage {

inline constexpr std::string_view kViewingAdvertisement = "Viewing Advertisement.... ";
inline constexpr float kCountdownStepSeconds = 0.5f;  // real time

Routine InterstitialCountdown(Ref<GameObject> viewAdMenu, Ref<Text> countdownText,
                              int countdownDuration);

}  // namespace kage
