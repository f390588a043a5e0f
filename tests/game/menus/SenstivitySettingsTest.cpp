/*
 * Checks the sensitivity row, which shows a stored decimal untouched but rounds to a whole number
 * once its slider moves. SetUp stores a value, wires the slider to Test() and then shows the row;
 * moving the slider runs Test(), which updates the preference, the text and the sound cue
 * together.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/SenstivitySettings.h"
#include "tests/game/menus/ProfilePopupFixture.h"

namespace kage {
namespace {

class SenstivitySettingsTest : public testing::ProfilePopupTest {
  protected:
    Ref<SenstivitySettings> sensitivity;

    // The slider row, shown with the first run's sensitivity stored.
    void SetUp() override {
        ProfilePopupTest::SetUp();
        PlayerPrefsManager::SetSensitivity(1.5f);
        GameObject& row = GameObject::Create("senstivitySettings");
        // Kept hidden until the slider, text and sound source are assigned, because the row takes
        // up the stored value when it is shown.
        row.SetActive(false);
        auto& s = row.AddComponent<SenstivitySettings>();
        auto& slider = Child(row, "slider").AddComponent<Slider>();
        slider.maxValue = 10;
        slider.onValueChanged.Add([ref = Ref<SenstivitySettings>(s)](float) { ref->Test(); });
        s.slider = slider;
        s.settingText = Child(row, "settingText").AddComponent<Text>();
        auto& source = Child(row, "source").AddComponent<AudioSource>();
        source.clip = AudioClip{"test", 0.2f};
        s.source = source;
        row.SetActive(true);
        sensitivity = s;
    }
};

// 1.5 would come out as 2 if showing the row rounded it, and a cue here would mean that showing
// counted as a move.
TEST_F(SenstivitySettingsTest, ShowsTheStoredDecimalUntilMoved) {
    EXPECT_FLOAT_EQ(sensitivity->sen, 1.5f);
    EXPECT_FLOAT_EQ(sensitivity->slider->value(), 1.5f);
    EXPECT_EQ(sensitivity->settingText->text, "1.5");
    EXPECT_EQ(SoundLog::CountOf("test"), 0);
}

struct RoundingCase {
    float slider;
    int stored;
};

class SensitivityRounding : public SenstivitySettingsTest,
                            public ::testing::WithParamInterface<RoundingCase> {};

TEST_P(SensitivityRounding, StoresAndShowsTheNearestWholeNumberHalvesToEven) {
    sensitivity->slider->SetValue(GetParam().slider);
    EXPECT_FLOAT_EQ(PlayerPrefsManager::GetSensitivity(), static_cast<float>(GetParam().stored));
    EXPECT_EQ(sensitivity->settingText->text, std::to_string(GetParam().stored));
    EXPECT_EQ(SoundLog::CountOf("test"), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, SensitivityRounding,
                         ::testing::Values(RoundingCase{2.5f, 2}, RoundingCase{3.5f, 4},
                                           RoundingCase{2.49f, 2}, RoundingCase{2.51f, 3},
                                           RoundingCase{7, 7}));

}  // namespace
}  // namespace kage
