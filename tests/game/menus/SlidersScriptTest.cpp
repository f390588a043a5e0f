/*
 * Checks that two settings sliders, for sensitivity and view distance, stay in step with the
 * stored preferences and the main camera. The setup stores values, builds the sliders on an
 * inactive row and then activates it, which makes the script load them. From then on a slider
 * change runs through its callback into the script, which writes the preference and, for the
 * distance, the camera's far plane as well.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/menus/SlidersScript.h"
#include "tests/game/menus/ProfilePopupFixture.h"

namespace kage {
namespace {

class SlidersScriptTest : public testing::ProfilePopupTest {
  protected:
    Ref<SlidersScript> sliders;
    Ref<Camera> camera;

    // The two sliders over the first run's values, and the main camera.
    void SetUp() override {
        ProfilePopupTest::SetUp();
        PlayerPrefsManager::SetSensitivity(1.5f);
        PlayerPrefsManager::SetFAR(250);
        GameObject& main = GameObject::Create("Main Camera");
        main.tag = "MainCamera";
        camera = main.AddComponent<Camera>();

        GameObject& row = GameObject::Create("slidersScript");
        // Inactive while it is built, so that the script does not come up before both slider
        // references below are set.
        row.SetActive(false);
        auto& s = row.AddComponent<SlidersScript>();
        auto& sensitivity = Child(row, "sensitivitySlider").AddComponent<Slider>();
        sensitivity.maxValue = 10;
        sensitivity.onValueChanged.Add(
            [ref = Ref<SlidersScript>(s)](float) { ref->OnChangeSensitivity(); });
        s.sensitivitySlider = sensitivity;
        auto& far = Child(row, "farSlider").AddComponent<Slider>();
        far.maxValue = 1000;
        far.onValueChanged.Add([ref = Ref<SlidersScript>(s)](float) { ref->OnChangeFOV(); });
        s.farSlider = far;
        row.SetActive(true);
        sliders = s;
    }
};

TEST_F(SlidersScriptTest, ShowingReadsBothValuesAndAppliesTheViewDistance) {
    EXPECT_FLOAT_EQ(sliders->sensitivitySlider->value(), 1.5f);
    EXPECT_FLOAT_EQ(sliders->farSlider->value(), 250);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 250);
    // Loading the stored values is not a player's change, so it makes no click.
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(SlidersScriptTest, ViewDistanceIsRoundedHalvesToEvenAndApplied) {
    struct Case {
        float slider;
        int stored;
    };
    // 2.5 goes down to 2 while 3.5 goes up to 4, since a half goes to the even neighbour; rounding
    // halves up would store 3 for the first.
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{300.6f, 301}}) {
        sliders->farSlider->SetValue(c.slider);
        EXPECT_EQ(PlayerPrefsManager::GetFAR(), c.stored) << c.slider;
        EXPECT_FLOAT_EQ(camera->farClipPlane, static_cast<float>(c.stored)) << c.slider;
    }
    EXPECT_EQ(Clicks(), 3);
}

TEST_F(SlidersScriptTest, SensitivityIsStoredAsTheSliderGivesIt) {
    sliders->sensitivitySlider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(PlayerPrefsManager::GetSensitivity(), 2.5f);
    EXPECT_EQ(Clicks(), 1);
}

}  // namespace
}  // namespace kage
