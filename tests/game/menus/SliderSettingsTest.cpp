/*
 * Checks the zoom slider: the equipped axe fixes its lowest value when it is shown, and leaving
 * the maximum of 10 turns zooming on. The slider reports its changes to OnChangeFunction, while
 * hiding the object or calling Reset brings it back to rest.
 */
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/menus/SliderSettings.h"
#include "tests/game/menus/ProfilePopupFixture.h"

namespace kage {
namespace {

class SliderSettingsTest : public testing::ProfilePopupTest {
  protected:
    Ref<SliderSettings> zoom;

    // A zoom slider from 0 to 10, hidden until a test shows it.
    void SetUp() override {
        ProfilePopupTest::SetUp();
        GameObject& object = GameObject::Create("zoomSlider");
        object.SetActive(false);
        auto& z = object.AddComponent<SliderSettings>();
        auto& slider = object.AddComponent<Slider>();
        slider.maxValue = 10;
        slider.onValueChanged.Add(
            [ref = Ref<SliderSettings>(z)](float) { ref->OnChangeFunction(); });
        z.slider = slider;
        zoom = z;
    }
    void Show() const { zoom->gameObject().SetActive(true); }
};

TEST_F(SliderSettingsTest, TheEquippedAxeSetsTheLowestZoom) {
    struct Case {
        int axe;
        float minimum;
    };
    for (const Case c : {Case{0, 6}, Case{1, 2}, Case{2, 8}, Case{3, 1}, Case{4, 0}, Case{-1, 0}}) {
        // Cleared in each round, or the minimum of 1 from axe 3 could carry over into axe 4, which
        // expects 0.
        zoom->slider->minValue = 0;
        PlayerPrefsManager::SetCurrentlySelectedAxe(c.axe);
        Show();
        EXPECT_FLOAT_EQ(zoom->slider->minValue, c.minimum) << "axe " << c.axe;
        // Hidden again so that the next Show is a new activation, which is when the axe is read.
        zoom->gameObject().SetActive(false);
    }
}

TEST_F(SliderSettingsTest, ZoomsOffTheMaximumAndRestsThereWhenHidden) {
    Show();
    zoom->slider->SetValue(7);
    EXPECT_TRUE(zoom->shouldZoom);
    zoom->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(zoom->slider->value(), 10);
    EXPECT_FALSE(zoom->shouldZoom);

    Show();
    zoom->slider->SetValue(8);
    // Reset gives the same rest state as hiding, but with the slider still shown.
    zoom->Reset();
    EXPECT_FLOAT_EQ(zoom->slider->value(), 10);
    EXPECT_FALSE(zoom->shouldZoom);
}

}  // namespace
}  // namespace kage
