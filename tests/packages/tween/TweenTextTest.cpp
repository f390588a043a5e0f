/*
 * Runs TweenText on a label and checks the text shown at chosen moments. An end text that is a
 * number is counted up from 0, and other text is typed out from nothing. Make() leaves the label
 * hidden, and SwitchOn() then starts the run and sets the starting text without waiting for a
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "packages/tween/TweenText.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

class TweenTextTest : public testing::EngineTest {
  protected:
    // A hidden label whose tween runs to `end` over one second.
    static TweenText& Make(const std::string& end) {
        GameObject& object = GameObject::Create("rewardText");
        object.SetActive(false);
        object.AddComponent<Text>();
        auto& tween = object.AddComponent<TweenText>();
        tween.endText = end;
        return tween;
    }
    [[nodiscard]] static const std::string& Shown(const TweenText& tween) {
        return tween.gameObject().GetComponent<Text>()->text;
    }
};

TEST_F(TweenTextTest, ANumberCountsUpFromZeroInRealTimeWhileGameTimeIsFrozen) {
    Time::timeScale = 0;
    TweenText& tween = Make("150");
    tween.SwitchOn();
    EXPECT_EQ(Shown(tween), "0");
    Seconds(0.5f);
    // Half of the one second has passed, so half of 150 shows although timeScale is 0.
    EXPECT_EQ(Shown(tween), "75");
    Seconds(0.6f);
    EXPECT_EQ(Shown(tween), "150");
    EXPECT_FALSE(tween.isPlaying());
}

TEST_F(TweenTextTest, TextIsTypedOutWholeCharactersAtATime) {
    TweenText& tween = Make("Défendez");  // 8 characters, 9 bytes
    tween.SwitchOn();
    EXPECT_EQ(Shown(tween), "");
    Seconds(0.25f);
    // A quarter of 8 characters is 2, which here takes 3 bytes. Counting bytes instead would cut
    // the é in two.
    EXPECT_EQ(Shown(tween), "Dé");
    Seconds(1);
    EXPECT_EQ(Shown(tween), "Défendez");
}

TEST_F(TweenTextTest, SwitchingOnAgainRunsFromTheStartEvenWhenShown) {
    // One end text for each mode: "42" is counted and "Wave 2" is typed.
    for (const char* end : {"42", "Wave 2"}) {
        TweenText& tween = Make(end);
        tween.SwitchOn();
        Seconds(2);
        ASSERT_EQ(Shown(tween), end);
        tween.SwitchOn();
        EXPECT_NE(Shown(tween), end) << "restarted";
        tween.Finish();
        EXPECT_EQ(Shown(tween), end);
        tween.gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace kage
