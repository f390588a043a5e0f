#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "packages/tween/TweenText.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

class TweenTextTest : public testing::EngineTest {
  protected:
    Ref<TweenText> tween;
    Ref<Text> label;

    // A hidden label with a one-second count and the authored end text.
    void Make(std::string authored) {
        GameObject& object = GameObject::Create("cashText");
        object.SetActive(false);
        label = object.AddComponent<Text>();
        auto& t = object.AddComponent<TweenText>();
        t.endText = std::move(authored);
        t.duration = 1;
        tween = t;
    }
};

TEST_F(TweenTextTest, ANumberCountsUpInRealTimeWhileTheGameIsFrozen) {
    Make("150");
    Time::timeScale = 0;
    tween->gameObject().SetActive(true);
    EXPECT_EQ(label->text, "0");
    Seconds(0.5f);
    const int halfway = std::stoi(label->text);
    EXPECT_GT(halfway, 50);
    EXPECT_LT(halfway, 100);
    Seconds(0.6f);
    EXPECT_EQ(label->text, "150");
    EXPECT_FALSE(tween->isPlaying());
}

TEST_F(TweenTextTest, ATextThatIsNoNumberAppearsAtOnce) {
    for (const char* authored : {"TIME OVER !", "12abc", ""}) {
        Make(authored);
        tween->gameObject().SetActive(true);
        EXPECT_EQ(label->text, authored);
        EXPECT_FALSE(tween->isPlaying()) << authored;
    }
}

TEST_F(TweenTextTest, ANewEndTextPlaysAtOnceWhenShownAndWaitsWhenHidden) {
    Make("10");
    tween->SetEndText("40");
    EXPECT_EQ(label->text, "") << "a hidden text waits for its object to be shown";
    tween->gameObject().SetActive(true);
    Seconds(1.1f);
    EXPECT_EQ(label->text, "40");

    tween->SetEndText("900");
    EXPECT_EQ(label->text, "0") << "counts again from 0";
    tween->ShowNow("Reward : 300");
    Seconds(1.1f);
    EXPECT_EQ(label->text, "Reward : 300") << "a text written at once is not counted over";
}

}  // namespace
}  // namespace kage
