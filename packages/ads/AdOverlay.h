#pragma once
// What a player in a window sees of a simulated full-screen ad: a screen over everything
// while the ad is on, which a tap closes (a rewarded video counts as watched). Headless runs
// close ads with the driver's `ads` commands instead and have no overlay.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace kage {

class AdOverlay : public Behaviour {
public:
    Ref<GameObject> screen;   // shown while an ad is on
    Ref<Text> captionText;

    // Builds the overlay in the persistent scene, above every other canvas.
    static AdOverlay& Create();

    void Update() override;
    void OnTap();
};

}  // namespace kage
