/*
 * Drives a touch button through UiInput pointers and direct Press and Release calls, and checks
 * three outputs: IsPressed(), the sprite on the Image beside it, and the events it raises. The
 * fixture hooks the three events to append to `log` and `held`, so a test compares the whole
 * sequence and catches a doubled or lost event as well as a wrong final state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiInput.h"
#include "packages/touch/TouchButton.h"
#include "tests/packages/touch/TouchScene.h"

namespace kage {
namespace {

class TouchButtonTest : public TouchScene {
  protected:
    void SetUp() override {
        TouchScene::SetUp();
        // Canvas rectangle from (1100, 500) to (1200, 600), so the pointer position (1150, 550)
        // used below is its centre.
        GameObject& object = MakeChild(*canvas, "jumpButton", {1100, 500, 100, 100});
        image = &object.AddComponent<Image>();
        button = &object.AddComponent<TouchButton>();
        button->onPress.Add([this] { log.push_back("press"); });
        button->onRelease.Add([this] { log.push_back("release"); });
        button->onHold.Add([this](float seconds) { held.push_back(seconds); });
    }

    Image* image = nullptr;
    TouchButton* button = nullptr;
    std::vector<std::string> log;
    std::vector<float> held;
};

TEST_F(TouchButtonTest, AFingerHoldsItDownWithThePressedSpriteUntilItLifts) {
    EXPECT_EQ(image->sprite, "touch_button");
    ASSERT_TRUE(UiInput::PointerDown(1, {1150, 550}));
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->sprite, "touch_button_pressed");
    Frames(3);
    // One hold event per frame, each with the total time held and not the frame's own share: after
    // three frames the last is 3/60 = 0.05 s.
    ASSERT_EQ(held.size(), 3u);
    EXPECT_NEAR(held.back(), 3.0f / 60, 1e-5f);

    UiInput::PointerMove(1, {200, 200});  // sliding off does not let go
    EXPECT_TRUE(button->IsPressed());
    UiInput::PointerUp(1, {200, 200});
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->sprite, "touch_button");
    Frames(2);
    EXPECT_EQ(held.size(), 3u) << "no hold events once released";
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));
}

TEST_F(TouchButtonTest, ATapIsAPressAndAReleaseAtOnce) {
    EXPECT_TRUE(UiInput::Touch({1150, 550}));
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));
    EXPECT_FALSE(button->IsPressed());
}

// The pointer and the Press() call count as separate holders, so `log` gets one press for the
// first and one release when the last lets go.
TEST_F(TouchButtonTest, TwoHoldersKeepItDownUntilBothLetGo) {
    UiInput::PointerDown(1, {1150, 550});
    button->Press();  // a key as well
    UiInput::PointerUp(1, {1150, 550});
    EXPECT_TRUE(button->IsPressed());
    button->Release();
    button->Release();  // one too many changes nothing
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));
}

TEST_F(TouchButtonTest, HidingItUnderTheFingerReleasesIt) {
    UiInput::PointerDown(1, {1150, 550});
    button->gameObject().SetActive(false);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->sprite, "touch_button");
    // The finger lifts after hiding has already released the button, so this must not log a second
    // release.
    UiInput::PointerUp(1, {1150, 550});
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));
}

TEST_F(TouchButtonTest, ANonInteractableButtonTakesNoPress) {
    button->interactable = false;
    EXPECT_FALSE(UiInput::PointerDown(1, {1150, 550}));
    button->Press();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchButtonTest, NewSpritesShowForTheCurrentState) {
    // The first name is for the released state and the second for the pressed one. The change
    // shows at once, without a frame.
    button->SetSprites("icon_sword", "icon_sword");
    EXPECT_EQ(image->sprite, "icon_sword");
    button->SetSprites("icon_bow", "crosshair");
    button->Press();
    EXPECT_EQ(image->sprite, "crosshair");
    button->Release();
    EXPECT_EQ(image->sprite, "icon_bow");
}

}  // namespace
}  // namespace kage
