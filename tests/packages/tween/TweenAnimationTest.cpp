/*
 * Plays scale, fade and move tweens on a UI picture and checks the values that show on its
 * RectTransform and Image. Make() builds the picture hidden, fills in the tween's fields and then
 * shows it, which starts the tween. Tests that change a field afterwards call Restart() so that
 * the new value counts from the beginning. Time::timeScale is shared by all tweens, so a test that
 * freezes it sets it back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/tween/TweenAnimation.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

// A 100x40 picture at (200, 100) carrying one tween, set up before it is shown.
class TweenAnimationTest : public testing::EngineTest {
  protected:
    Ref<TweenAnimation> tween;
    Ref<RectTransform> rect;
    Ref<Image> image;

    // The meaning of `from` and `to` depends on the property: Scale takes factors, Fade reads the
    // alpha from x, and Move takes positions that replace the authored ones.
    TweenAnimation& Make(TweenProperty property, Vector3 from, Vector3 to, float duration = 1) {
        GameObject& object = GameObject::Create("badge");
        object.SetActive(false);
        rect = object.AddComponent<RectTransform>(Rect{200, 100, 100, 40});
        image = object.AddComponent<Image>();
        auto& t = object.AddComponent<TweenAnimation>();
        t.property = property;
        t.from = from;
        t.to = to;
        t.duration = duration;
        object.SetActive(true);
        tween = t;
        return t;
    }
};

TEST_F(TweenAnimationTest, AScaleGrowsTheRectangleAndItsChildrenAboutItsCentre) {
    TweenAnimation& t = Make(TweenProperty::Scale, {0.5f, 0.5f, 1}, {1, 1, 1});
    GameObject& child = t.gameObject().CreateChild("caption");
    auto& caption = child.AddComponent<RectTransform>(Rect{0, 0, 100, 20});
    // Half of 100x40 about the centre (250, 120) is 50x20 at (225, 110). The child's 100x20
    // shrinks to 50x10 with it.
    EXPECT_EQ(rect->WorldRect(), (Rect{225, 110, 50, 20})) << "the start value at once";
    EXPECT_EQ(caption.WorldRect(), (Rect{225, 110, 50, 10}));
    Seconds(0.5f);
    EXPECT_NEAR(rect->WorldRect().width, 75, 2);
    EXPECT_NEAR(rect->WorldRect().x + rect->WorldRect().width / 2, 250, 0.01);
    EXPECT_NEAR(caption.WorldRect().width, 75, 2);
    Seconds(0.6f);
    EXPECT_EQ(rect->WorldRect(), (Rect{200, 100, 100, 40}));
    EXPECT_EQ(caption.WorldRect(), (Rect{200, 100, 100, 20}));
    EXPECT_EQ(rect->rect, (Rect{200, 100, 100, 40})) << "the authored rectangle is left alone";
    EXPECT_FALSE(tween->isPlaying());
}

TEST_F(TweenAnimationTest, GameTimeTweensWaitWhileTheGameIsFrozenAndRealTimeOnesGoOn) {
    for (const bool realTime : {false, true}) {
        SCOPED_TRACE(realTime ? "real time" : "game time");
        Make(TweenProperty::Fade, {0, 0, 0}, {1, 0, 0}).useRealTime = realTime;
        Time::timeScale = 0;
        Seconds(0.5f);
        EXPECT_NEAR(image->color.a, realTime ? 0.5f : 0.0f, 0.03f);
        // Game time must run again before the next pass.
        Time::timeScale = 1;
    }
}

TEST_F(TweenAnimationTest, RestartPlaysFromTheStartAgainAndPingPongKeepsGoing) {
    TweenAnimation& t = Make(TweenProperty::Move, {0, 0, 0}, {100, 50, 0}, 0.5f);
    Seconds(1);
    // The end value itself, not 200 + 100: Move does not add to the authored x.
    EXPECT_EQ(rect->rect.x, 100);
    t.Restart();
    EXPECT_EQ(rect->rect.x, 0);
    EXPECT_TRUE(t.isPlaying());

    t.loop = TweenLoop::PingPong;
    t.Restart();
    Seconds(0.75f);
    // The way out takes 0.5 s, and 0.25 s of the way back covers half of the 100 pixels. The slack
    // of 4 pixels is 0.02 s of travel.
    EXPECT_NEAR(rect->rect.x, 50, 4) << "half-way back";
    EXPECT_TRUE(t.isPlaying());
}

TEST_F(TweenAnimationTest, ADelayHoldsTheStartValue) {
    TweenAnimation& t = Make(TweenProperty::Fade, {1, 0, 0}, {0, 0, 0}, 0.5f);
    t.delay = 0.5f;
    t.Restart();
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    // 1.1 s in total, past the 0.5 s delay plus the 0.5 s fade.
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(image->color.a, 0);
}

}  // namespace
}  // namespace kage
