/*
 * Runs a clock and maps it to a 0..1 position that blends `from` into `to`. OnEnable or Restart
 * starts the clock, Update advances it and hands progress() to Apply, and Finish jumps to the end.
 * A Once tween stops by itself at 1, while a PingPong tween plays on until Finish.
 */
#include "packages/tween/TweenAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace kage {

void TweenAnimation::OnEnable() {
    if (playOnEnable) Restart();
}

void TweenAnimation::Update() {
    if (!playing_) return;
    elapsed_ += useRealTime ? Time::unscaledDeltaTime : Time::deltaTime;
    const float t = progress();
    Apply(t);
    if (loop == TweenLoop::Once && t >= 1) playing_ = false;
}

void TweenAnimation::Restart() {
    elapsed_ = 0;
    playing_ = true;
    // Shows `from` at once, so it stands through the delay.
    Apply(0);
}

void TweenAnimation::Finish() {
    playing_ = false;
    // Keeps progress() at 1 after the jump, in both loop modes.
    elapsed_ = delay + duration;
    Apply(1);
}

float TweenAnimation::progress() const {
    const float moving = std::max(0.0f, elapsed_ - delay);
    if (duration <= 0) return 1;
    const float cycles = moving / duration;
    if (loop == TweenLoop::Once) return std::min(cycles, 1.0f);
    // Back and forth: 0 -> 1 on even cycles, 1 -> 0 on odd ones.
    const float phase = std::fmod(cycles, 2.0f);
    // With duration 2 and no delay, 3.5 seconds are 1.75 cycles, so the result is 2 - 1.75 = 0.25.
    return phase <= 1 ? phase : 2 - phase;
}

void TweenAnimation::Apply(float t) {
    const Vector3 value = Vector3::Lerp(from, to, t);
    GameObject& object = gameObject();
    RectTransform* rt = object.GetComponent<RectTransform>();
    switch (property) {
        case TweenProperty::Scale:
            // On the canvas the scale grows the rectangle about its centre, children included.
            object.transform().localScale = value;
            return;
        case TweenProperty::Fade:
            for (Graphic* graphic : object.GetComponents<Graphic>()) graphic->color.a = value.x;
            return;
        case TweenProperty::Move:
            if (rt == nullptr) {
                object.transform().localPosition = value;
                return;
            }
            rt->rect.x = value.x;
            rt->rect.y = value.y;
            return;
    }
}

}  // namespace kage
