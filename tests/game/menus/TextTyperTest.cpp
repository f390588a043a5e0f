/*
 * Checks a typewriter effect on a text label. Starting a text empties the label, waits out a delay
 * and then appends one letter per pause, each with a sound, and the component disables itself a
 * second after the end. The fixture runs one frame so that the component has started before a test
 * calls it. The tests step game time frame by frame and compare the label, the moments of its
 * changes and the number of sounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/menus/TextTyper.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

constexpr double kFrame = 1.0 / 60;

// A label with its typewriter, and the typing cue of the sound player.
class TextTyperTest : public testing::EngineTest {
  protected:
    Ref<TextTyper> typer;
    Ref<Text> label;

    void SetUp() override {
        EngineTest::SetUp();
        SoundLog::Clear();
        GameObject& audioObject = GameObject::Create("AudioManager");
        auto& audio = audioObject.AddComponent<AudioManager>();
        audio.miscAudioSource =
            audioObject.CreateChild("miscAudioSource").AddComponent<AudioSource>();
        audio.typingSound = AudioClip{"typing", 0.05f};

        GameObject& object = GameObject::Create("nameText");
        label = object.AddComponent<Text>();
        // Not empty, so that a test can see the label being cleared when a typing starts.
        label->text = "old";
        auto& component = object.AddComponent<TextTyper>();
        component.textt = label;
        typer = component;
        Frames(1);  // started
    }

    struct Change {
        double at;  // game seconds after the call
        std::string text;
    };
    // Runs `seconds` of frames and records each change of the label.
    [[nodiscard]] std::vector<Change> Watch(double seconds) const {
        std::vector<Change> changes;
        const double start = Time::time;
        std::string last = label->text;
        while (Time::time - start < seconds) {
            Frames(1);
            // Compared once per frame, so two letters within one frame would count as one change.
            // Times run from the call of Watch, not from the start of the typing.
            if (label->text != last) changes.push_back({Time::time - start, last = label->text});
        }
        return changes;
    }
    [[nodiscard]] static int Cues() { return SoundLog::CountOf("typing"); }
};

TEST_F(TextTyperTest, TypesALetterEveryPauseAfterTheDefaultDelayWithACueEach) {
    typer->StartTexting("Ninja");
    EXPECT_EQ(label->text, "");
    const auto changes = Watch(2);
    const std::vector<std::string> texts = {"N", "Ni", "Nin", "Ninj", "Ninja"};
    ASSERT_EQ(changes.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(changes[i].text, texts[i]);
        // "N" is due at 0.5 s and the last letter at 0.5 + 4 * 0.2 = 1.3 s. A letter can only
        // appear on a frame, hence the tolerance of one and a half frames.
        EXPECT_NEAR(changes[i].at, 0.5 + 0.2 * static_cast<double>(i), 1.5 * kFrame) << texts[i];
    }
    EXPECT_EQ(Cues(), 5);
}

TEST_F(TextTyperTest, SwitchesItselfOffOneSecondAfterTheTextIsComplete) {
    typer->StartTexting("ab", 0);
    // The "b" comes at about 0.2 s, so at 1.1 s the text has been complete for only 0.9 s and the
    // typer must still be on.
    Seconds(0.2f + 0.9f);
    EXPECT_EQ(label->text, "ab");
    EXPECT_TRUE(typer->enabled());
    Seconds(0.3f);
    EXPECT_FALSE(typer->enabled());
}

TEST_F(TextTyperTest, AnEmptyTextSwitchesOffWithoutASound) {
    typer->StartTexting("", 0);
    EXPECT_EQ(label->text, "");
    Seconds(1.2f);
    EXPECT_FALSE(typer->enabled());
    EXPECT_EQ(Cues(), 0);
}

TEST_F(TextTyperTest, StartingWithADelayAgainRestartsFromEmpty) {
    typer->letterPause = 0.1f;
    typer->StartTexting("abcdef", 0);
    // Letters fall at about 0, 0.1 and 0.2 s and the fourth at 0.3 s; stopping in between keeps
    // the count at three despite frame rounding.
    Seconds(0.27f);
    ASSERT_EQ(label->text, "abc");
    typer->StartTexting("xy", 0.3f);
    EXPECT_EQ(label->text, "");
    const auto changes = Watch(1);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].text, "x");
    EXPECT_NEAR(changes[0].at, 0.3, 1.5 * kFrame);
    EXPECT_EQ(changes[1].text, "xy");
    EXPECT_EQ(Cues(), 5) << "three letters of the first text, two of the second";
}

TEST_F(TextTyperTest, StartingWithoutADelayLeavesARunningTypingGoing) {
    typer->letterPause = 0.1f;
    typer->StartTexting("abcdef", 0);
    Seconds(0.27f);
    ASSERT_EQ(label->text, "abc");
    // Without a delay argument only the label is cleared. The earlier typing is not cancelled, so
    // both write into the same label.
    typer->StartTexting("xy");
    EXPECT_EQ(label->text, "");
    // The first typing goes on appending its letters; the second starts half a second later.
    Seconds(0.1f);
    EXPECT_EQ(label->text, "d");
    Seconds(1);
    // The "x" is due about 0.5 s after the second call, when "def" has long been typed, so the two
    // texts do not mix here.
    EXPECT_EQ(label->text, "defxy");
    EXPECT_EQ(Cues(), 8) << "all six letters of the first text, two of the second";
}

TEST_F(TextTyperTest, StopKeepsWhatIsShown) {
    typer->StartTexting("shadow", 0);
    Seconds(0.3f);
    typer->Stop();
    const std::string shown = label->text;
    ASSERT_EQ(shown, "sh");
    Seconds(2);
    EXPECT_EQ(label->text, shown);
}

TEST_F(TextTyperTest, ALetterOfSeveralBytesIsTypedWhole) {
    typer->StartTexting("Über", 0);
    // With no delay the first letter still waits for a frame, so Watch sees all four changes.
    const auto changes = Watch(1);
    ASSERT_EQ(changes.size(), 4u);
    // "Ü" takes two bytes in UTF-8; typing byte by byte would show a broken character first and
    // make five changes.
    EXPECT_EQ(changes[0].text, "Ü");
    EXPECT_EQ(changes[3].text, "Über");
    EXPECT_EQ(Cues(), 4);
}

}  // namespace
}  // namespace kage
