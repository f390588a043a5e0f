/*
 * Drives a touch joystick by pointer and by keyboard and checks both of its results: the
 * Horizontal and Vertical values in TouchAxes, and the position of the knob's rectangle. Pointer
 * calls change the axes at once, while key events are only posted and need Frames() to be
 * dispatched and take effect. Canvas y grows downwards but the vertical axis grows upwards, so the
 * expected signs flip between the two.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiInput.h"
#include "packages/touch/TouchAxes.h"
#include "packages/touch/TouchJoystick.h"
#include "tests/packages/touch/TouchScene.h"

namespace kage {
namespace {

constexpr Vector2 kCentre{200, 560};  // of a 200x200 joystick at (100, 460)
// Slack for diagonals, whose expected values are rounded to five decimals.
constexpr float kNear = 1e-4f;

class TouchJoystickTest : public TouchScene {
  protected:
    void SetUp() override {
        TouchScene::SetUp();
        GameObject& object = MakeChild(*canvas, "joystickButton", {100, 460, 200, 200});
        object.AddComponent<Image>().sprite = "joystick_bg";
        joystick = &object.AddComponent<TouchJoystick>();
        // Relative to the joystick: an 80x80 knob at (60, 60) has its centre at (100, 100), the
        // middle of the 200x200 square. At rest the knob's x and y are therefore 60.
        knob = &MakeChild(object, "knob", {60, 60, 80, 80});
        knob->AddComponent<Image>().sprite = "joystick_knob";
        joystick->knob = knob->GetComponent<RectTransform>();
    }

    static float Horizontal() { return TouchAxes::GetAxis(TouchAxes::kHorizontal); }
    static float Vertical() { return TouchAxes::GetAxis(TouchAxes::kVertical); }
    [[nodiscard]] Rect KnobRect() const { return knob->GetComponent<RectTransform>()->rect; }

    TouchJoystick* joystick = nullptr;
    GameObject* knob = nullptr;
};

// One row of the table: where the finger is and the axis values that must follow. Full deflection
// is 90 pixels, so 45 pixels right gives 45/90 = 0.5.
struct Drag {
    Vector2 by;  // canvas pixels from the centre, y down
    float horizontal, vertical;
};

TEST_F(TouchJoystickTest, TheAxesFollowTheKnobWithinTheRing) {
    const Drag drags[] = {
        {{45, 0}, 0.5f, 0},               // half way right
        {{0, -90}, 0, 1},                 // up to the edge is full forward
        {{-90, 0}, -1, 0},                //
        {{0, 45}, 0, -0.5f},              // down is backwards
        {{180, 0}, 1, 0},                 // beyond the ring the knob stops at its edge
        {{90, 90}, 0.70711f, -0.70711f},  // a diagonal is clamped by length, not per axis
        {{0, 0}, 0, 0},
    };
    ASSERT_TRUE(UiInput::PointerDown(2, kCentre));
    // The rows share one press, so each move must be measured from the centre and not from the
    // previous row's position.
    for (const Drag& drag : drags) {
        UiInput::PointerMove(2, kCentre + drag.by);
        EXPECT_NEAR(Horizontal(), drag.horizontal, kNear) << drag.by.x << "," << drag.by.y;
        EXPECT_NEAR(Vertical(), drag.vertical, kNear) << drag.by.x << "," << drag.by.y;
    }
}

TEST_F(TouchJoystickTest, TheKnobMovesWithTheFingerAndCentresOnRelease) {
    UiInput::PointerDown(2, kCentre);
    // The finger is 205 pixels away, so the offset is scaled by 90/205 to stay on the ring. That
    // puts the knob at about x = 60 + 19.8 and y = 60 - 87.8.
    UiInput::PointerMove(2, kCentre + Vector2{45, -200});  // up and a bit right, past the edge
    Frames(1);
    const Rect moved = KnobRect();
    // At the ring's edge along (45, -200), whose length is 205.
    EXPECT_NEAR(moved.x, 60 + 90 * 45 / 205.0f, 0.01f);
    EXPECT_NEAR(moved.y, 60 - 90 * 200 / 205.0f, 0.01f);

    UiInput::PointerUp(2, kCentre + Vector2{45, -200});
    EXPECT_EQ(Horizontal(), 0);
    EXPECT_EQ(Vertical(), 0);
    EXPECT_EQ(KnobRect().x, 60);
    EXPECT_EQ(KnobRect().y, 60);
    Frames(1);
    EXPECT_EQ(Vertical(), 0) << "stays at 0 after the frame";
}

TEST_F(TouchJoystickTest, APressOutsideTheRingIsNotADrag) {
    // This point is 95 pixels from the centre on both axes, about 134 in length. It lies inside
    // the square but outside the round area that accepts a press.
    EXPECT_FALSE(UiInput::PointerDown(2, {105, 465}));  // the corner of its square
    EXPECT_FALSE(UiInput::Captured(2));
    // An uncaptured pointer must stay ignored even when it later moves over the middle.
    UiInput::PointerMove(2, kCentre);
    EXPECT_EQ(Horizontal(), 0);
}

TEST_F(TouchJoystickTest, HidingItWhileDraggedStopsTheHero) {
    UiInput::PointerDown(2, kCentre + Vector2{0, -90});
    ASSERT_EQ(Vertical(), 1);
    joystick->gameObject().SetActive(false);
    // Checked without running a frame: hiding has to clear the axis itself.
    EXPECT_EQ(Vertical(), 0);
}

TEST_F(TouchJoystickTest, KeysAndTheJoystickAddUpWithinOne) {
    KeyDown(KeyCode::D);
    Frames(1);
    EXPECT_EQ(Horizontal(), 1);
    UiInput::PointerDown(2, kCentre + Vector2{45, 0});
    // The key gives 1 and the finger 0.5. The sum of 1.5 is cut to 1.
    EXPECT_EQ(Horizontal(), 1) << "clamped";
    UiInput::PointerMove(2, kCentre + Vector2{-90, 0});
    // The finger is now at -1, which cancels the key's 1.
    EXPECT_EQ(Horizontal(), 0) << "pulling left against the key";
    UiInput::PointerUp(2, kCentre);
    EXPECT_EQ(Horizontal(), 1) << "the key still holds it";
}

TEST_F(TouchJoystickTest, TheKeysPushTheKnobButAHiddenJoystickTakesNone) {
    KeyDown(KeyCode::W);
    KeyDown(KeyCode::A);
    Frames(1);
    EXPECT_EQ(Vertical(), 1);
    EXPECT_EQ(Horizontal(), -1);
    // W and A give each axis its full value, but the knob is limited by length: 90 * 0.70711 is
    // about 63.6 on each axis, which puts it at about -3.6.
    EXPECT_NEAR(KnobRect().x, 60 - 90 * 0.70711f, 0.01f)
        << "the knob shows the push, up to the ring";
    EXPECT_NEAR(KnobRect().y, 60 - 90 * 0.70711f, 0.01f);

    joystick->gameObject().SetActive(false);  // a mission that offers no joystick
    EXPECT_EQ(Vertical(), 0);
    // The keys are still held down here, so several frames must pass without them reaching the
    // axes again.
    Frames(5);
    EXPECT_EQ(Vertical(), 0);
    joystick->gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(Vertical(), 1) << "shown again, it takes the keys still held";
    KeyUp(KeyCode::W);
    KeyUp(KeyCode::A);
    Frames(2);
    EXPECT_EQ(Vertical(), 0);
    EXPECT_EQ(KnobRect().x, 60);
}

}  // namespace
}  // namespace kage
