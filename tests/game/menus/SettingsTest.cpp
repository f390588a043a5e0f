/*
 * Checks the settings popup: what opening shows, what each control stores and applies, how long
 * the quality notice stays, and the taps that open the ad debugger. Furnish builds the widgets
 * into the popup's slot and wires toggles and slider to the component, so changing a control in a
 * test runs its handler as a player's touch would. The quality buttons have no such wiring, and
 * tests call OnClick_SetQuality directly. Results are read from the preferences and from static
 * engine state such as the listener volume, the quality level and the bloom flag.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/menus/Settings.h"
#include "packages/ads/AdSdk.h"
#include "tests/game/menus/ProfilePopupFixture.h"

namespace kage {
namespace {

using S = SubMenuNames;
using Looks = std::array<std::string, 3>;  // low, medium, high button sprites

class SettingsTest : public testing::ProfilePopupTest {
  protected:
    void SetUp() override {
        ProfilePopupTest::SetUp();
        // The first run's values.
        PlayerPrefsManager::SetSound(3);
        // Switches are stored as 3 for on and 0 for off.
        PlayerPrefsManager::SetBloomColor(3);
        PlayerPrefsManager::SetQuality(0);
        PlayerPrefsManager::SetSensitivity(1.5f);
        // Set before LoadMenus so that the popup has its widgets when the menus wake.
        furnish = [](Scene&, CanvasHandler& canvas) { Furnish(canvas); };
        LoadMenus();
    }

    [[nodiscard]] static Settings& Popup() { return Component<Settings>(S::SETTING_POPUP); }
    static void Open() { Canvas().ShowSubMenu(S::SETTING_POPUP); }
    [[nodiscard]] static Looks Buttons() {
        const Settings& s = Popup();
        return {s.lowQuality->sprite, s.mediumQuality->sprite, s.highQuality->sprite};
    }
    [[nodiscard]] static bool NoticeShown() { return Popup().qualityWarning->activeSelf(); }

  private:
    static void Furnish(CanvasHandler& canvas) {
        GameObject& popup = *canvas.subMenusList[static_cast<size_t>(S::SETTING_POPUP)];
        auto& settings = popup.AddComponent<Settings>();
        // Fills the given pair with the plain sprite first and the chosen one second, for example
        // "low" and "low_chosen", and starts the button on the plain one. Buttons() can then tell
        // by name which button is marked.
        auto image = [&](const char* name, const char* look, std::array<std::string, 2>& sprites) {
            sprites = {std::string(look), std::string(look) + "_chosen"};
            auto& img = Child(popup, name).AddComponent<Image>();
            img.sprite = sprites[0];
            return Ref<Image>(img);
        };
        settings.lowQuality = image("lowQuality", "low", settings.lowQualitySprite);
        settings.mediumQuality = image("mediumQuality", "medium", settings.mediumQualitySprite);
        settings.highQuality = image("highQuality", "high", settings.highQualitySprite);
        settings.qualityWarning = Child(popup, "qualityWarning", false);
        auto& sound = Child(popup, "soundToggle").AddComponent<Toggle>();
        sound.onValueChanged.Add(
            [ref = Ref<Settings>(settings)](bool) { ref->OnClick_ToggleSound(); });
        settings.soundToggle = sound;
        auto& bloom = Child(popup, "bloomToggle").AddComponent<Toggle>();
        bloom.onValueChanged.Add(
            [ref = Ref<Settings>(settings)](bool) { ref->OnClick_BloomColors(); });
        settings.bloomToggle = bloom;
        auto& slider = Child(popup, "sensitivitySlider").AddComponent<Slider>();
        // Values such as 2.5 need room above them, so the range is widened to 10.
        slider.maxValue = 10;
        slider.onValueChanged.Add(
            [ref = Ref<Settings>(settings)](float) { ref->OnClick_ChangeSensitivity(); });
        settings.sensitivitySlider = slider;
        canvas.settingsPanel = popup;
    }
};

// Sound and quality differ from the values of SetUp, so the popup must read them at opening.
// Filling the controls must not pass for a player's change: that would add clicks or a typing cue.
TEST_F(SettingsTest, OpeningShowsTheStoredValuesAndStoresNothing) {
    PlayerPrefsManager::SetSound(0);
    PlayerPrefsManager::SetQuality(5);
    // Differs from the stored 5, so applying the stored quality at opening would be noticed.
    QualitySettings::SetQualityLevel(2);
    const int clicks = Clicks();
    Open();
    EXPECT_FALSE(Popup().soundToggle->isOn());
    EXPECT_EQ(AudioListener::volume, 0);
    EXPECT_TRUE(Popup().bloomToggle->isOn());
    EXPECT_FLOAT_EQ(Popup().sensitivitySlider->value(), 1.5f);
    EXPECT_EQ(Buttons(), (Looks{"low", "medium", "high_chosen"}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << "opening does not apply the quality";
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(Clicks(), clicks + 1) << "only the controller's click";
    EXPECT_EQ(TypingCues(), 0);
}

TEST_F(SettingsTest, SwitchesStoreTheirStateAndSoundSetsTheListenerVolume) {
    Open();
    const int clicks = Clicks();
    Popup().soundToggle->SetIsOn(false);
    EXPECT_EQ(AudioListener::volume, 0);
    EXPECT_EQ(PlayerPrefsManager::GetSound(), 0);
    EXPECT_TRUE(RenderSettings::bloom) << "the stored switch reaches the world renderer";
    Popup().bloomToggle->SetIsOn(false);
    EXPECT_EQ(PlayerPrefsManager::GetBloomColor(), 0);
    EXPECT_FALSE(RenderSettings::bloom);
    EXPECT_EQ(AudioListener::volume, 0) << "bloom leaves the sound alone";

    Popup().soundToggle->SetIsOn(true);
    Popup().bloomToggle->SetIsOn(true);
    EXPECT_EQ(AudioListener::volume, 1);
    EXPECT_EQ(PlayerPrefsManager::GetSound(), 3);
    EXPECT_EQ(PlayerPrefsManager::GetBloomColor(), 3);
    EXPECT_TRUE(RenderSettings::bloom);
    // Four switch changes, one click for each.
    EXPECT_EQ(Clicks(), clicks + 4);
}

struct QualityCase {
    int id;
    // Sprites expected after the press, in the order low, medium, high.
    Looks looks;  // after medium (3) was chosen before
    int engineLevel;
    friend void PrintTo(const QualityCase& c, std::ostream* os) { *os << "quality " << c.id; }
};

class QualityButtons : public SettingsTest, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(QualityButtons, StoreAppliedAndShown) {
    Open();
    // Starting from medium shows that a press on low or high also takes the mark off the former
    // button.
    Popup().OnClick_SetQuality(3);
    // Counted after the first press, so only the click of the tested one is expected.
    const int clicks = Clicks();
    Popup().OnClick_SetQuality(GetParam().id);
    EXPECT_EQ(PlayerPrefsManager::GetQuality(), GetParam().id);
    EXPECT_EQ(Buttons(), GetParam().looks);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), GetParam().engineLevel);
    // The level change must not ask for the expensive part of a quality switch.
    EXPECT_FALSE(QualitySettings::lastChangeWasExpensive());
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Clicks(), clicks + 1);
}

// Ids 1 and 4 have no button of their own and mark medium, yet the engine still gets the exact id
// as its level.
INSTANTIATE_TEST_SUITE_P(Ids, QualityButtons,
                         ::testing::Values(QualityCase{0, {"low_chosen", "medium", "high"}, 0},
                                           QualityCase{3, {"low", "medium_chosen", "high"}, 3},
                                           QualityCase{5, {"low", "medium", "high_chosen"}, 5},
                                           QualityCase{1, {"low", "medium_chosen", "high"}, 1},
                                           QualityCase{4, {"low", "medium_chosen", "high"}, 4}));

TEST_F(SettingsTest, TheQualityNoticeGoesAfterOneAndAHalfSecondsOfRealTime) {
    Open();
    Time::timeScale = 0;  // a paused game does not keep the notice up
    Popup().OnClick_SetQuality(5);
    // The checks at 1.4 s and 1.6 s bracket the 1.5 s limit.
    Seconds(1.4f);
    EXPECT_TRUE(NoticeShown());
    Seconds(0.2f);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(SettingsTest, ASecondPressDoesNotPutOffTheFirstPresssTimer) {
    Open();
    Popup().OnClick_SetQuality(3);
    Seconds(1);
    Popup().OnClick_SetQuality(5);
    // Now 1.4 s after the first press. At 1.6 s the notice is gone, although the second press,
    // made at 1 s, would by itself have kept it until 2.5 s.
    Seconds(0.4f);
    EXPECT_TRUE(NoticeShown());
    Seconds(0.2f);
    EXPECT_FALSE(NoticeShown()) << "hidden 1.5 s after the first press";
    // The second press's own timer ends later and finds the notice already hidden.
    Seconds(1);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(SettingsTest, MainMenuInitializationAppliesEverythingWithOneClickAndNoNotice) {
    PlayerPrefsManager::SetSound(0);
    PlayerPrefsManager::SetQuality(3);
    // Set to full first, so the 0 below can only come from Initialization applying the stored
    // sound.
    AudioListener::volume = 1;
    const int clicks = Clicks();
    Popup().Initialization();
    EXPECT_EQ(AudioListener::volume, 0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(Buttons(), (Looks{"low", "medium_chosen", "high"}));
    // One click in all, although sound and quality are both applied.
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(NoticeShown());
}

// 2.5 is kept as it is, whereas the SenstivitySettings row would store 2 for the same position.
TEST_F(SettingsTest, TheSliderStoresSensitivityUnroundedWithTheTypingCue) {
    Open();
    Popup().sensitivitySlider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(PlayerPrefsManager::GetSensitivity(), 2.5f);
    EXPECT_EQ(TypingCues(), 1);
}

TEST_F(SettingsTest, SevenTapsOpenTheDebuggingScreenAndReopeningStartsTheCountAgain) {
    StartAds();
    Open();
    // Starting at 1 makes this one tap short of the limit. If the count outlived the closing, the
    // single tap after reopening would complete it and open the debugger.
    for (int tap = 1; tap < Settings::kDebuggerTaps; ++tap) Popup().OnClick_ShowDebugger();
    Canvas().OnClick_CloseSubMenu();
    Open();
    Popup().OnClick_ShowDebugger();
    EXPECT_EQ(AdSdk::debuggerOpenings(), 0);
    // With the tap already made since reopening, these reach the limit exactly. The counter then
    // goes back to 0, so another opening needs the full number again.
    for (int tap = 1; tap < Settings::kDebuggerTaps; ++tap) Popup().OnClick_ShowDebugger();
    EXPECT_EQ(AdSdk::debuggerOpenings(), 1);
    EXPECT_EQ(Popup().debuggerCounter, 0);
}

}  // namespace
}  // namespace kage
