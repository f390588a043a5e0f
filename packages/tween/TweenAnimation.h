#pragma once
// A simple interface animation: scales, fades or moves its object from one value to another
// over a duration, in game or real time, optionally looping back and forth. It plays when its
// object is shown (if playOnEnable) and from the start again on Restart(). Scale acts on the
// Transform's localScale (on the canvas: about the rectangle's centre, children with it); Move
// on a UI object moves its RectTransform, elsewhere the Transform; Fade acts on the Graphics.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace kage {

enum class TweenProperty { Scale, Fade, Move };
enum class TweenLoop { Once, PingPong };

class TweenAnimation : public Behaviour {
  public:
    // ---- scene settings ----
    TweenProperty property = TweenProperty::Scale;
    Vector3 from{1, 1, 1};  // Scale: x, y of the size; Move: rectangle x, y; Fade: x is alpha
    Vector3 to{1, 1, 1};
    float duration = 0.3f;     // seconds from `from` to `to`
    float delay = 0;           // seconds before it starts moving
    bool useRealTime = false;  // keeps playing while game time is frozen
    bool playOnEnable = true;
    TweenLoop loop = TweenLoop::Once;

    void OnEnable() override;
    void Update() override;

    // Starts again from `from`.
    void Restart();
    // Jumps to the end value and stops.
    void Finish();
    [[nodiscard]] bool isPlaying() const { return playing_; }
    // 0 at `from`, 1 at `to`.
    [[nodiscard]] float progress() const;

  private:
    bool playing_ = false;
    float elapsed_ = 0;

    void Apply(float t);
};

}  // namespace kage
