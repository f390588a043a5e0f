#pragma once
// What the player asks of the hero this frame, whoever asks: touch controls, keys or the
// headless driver fill it, the motor and the combat components read it. Held states stay
// until changed; presses wait until a reader takes them.
#include "engine/core/Math.h"

namespace kage {

enum class HeroButton { Jump, Crouch, LightAttack, HeavyAttack, Action, LockOn, Count };

struct InputIntent {
    float horizontal = 0;    // joystick x, -1..1 (strafe right positive)
    float vertical = 0;      // joystick y, -1..1 (forward positive)
    float lookX = 0;         // camera drag this frame
    bool run = true;         // a full stick runs unless walking is asked for
    bool drawHeld = false;   // the bow's draw (second combat button held)
    bool blockHeld = false;  // guard up
};

}  // namespace kage
