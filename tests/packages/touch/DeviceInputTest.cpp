/*
 * Checks that keys, mouse buttons and the wheel work the same on-screen controls that fingers use.
 * Events are posted, then handled when frames run or Input::DispatchEvents is called, and the
 * result is read from a button, a click counter or TouchAxes. Drag and wheel values last for one
 * frame only, so tests that expect one read it straight after DispatchEvents, before Frames clears
 * it. Keys find their controls by object name, so the names given here must match the key table.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UiInput.h"
#include "packages/touch/KeyBindings.h"
#include "packages/touch/TouchButton.h"
#include "packages/touch/TouchControls.h"
#include "packages/touch/TouchDragArea.h"
#include "tests/packages/touch/TouchScene.h"

namespace kage {
namespace {

class DeviceInputTest : public TouchScene {
  protected:
    TouchButton& MakeTouchButton(GameObject& parent, std::string name, Rect rect) {
        GameObject& object = MakeChild(parent, std::move(name), rect);
        // The picture is what lets the object take a press; a press on an object without one goes
        // through to the world.
        object.AddComponent<Image>();
        return object.AddComponent<TouchButton>();
    }
    // The counter is held by reference, so it has to outlive any click on the button.
    Button& MakeButton(GameObject& parent, std::string name, Rect rect, int& clicks) {
        GameObject& object = MakeChild(parent, std::move(name), rect);
        object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        button.onClick.Add([&clicks] { ++clicks; });
        return button;
    }
    static float Axis(std::string_view name) { return TouchAxes::GetAxis(name); }
};

TEST_F(DeviceInputTest, AKeyHoldsItsButtonAsAFingerWould) {
    TouchButton& jump = MakeTouchButton(*canvas, "jumpButton", {1100, 400, 90, 90});
    int presses = 0;
    jump.onPress.Add([&] { ++presses; });
    KeyDown(KeyCode::Space);
    Frames(1);
    EXPECT_TRUE(TouchControls::IsPressed("jumpButton"));
    // The first frame already counts as held time, here one sixtieth of a second.
    EXPECT_EQ(jump.heldSeconds(), 1.0f / 60);
    KeyDown(KeyCode::Space);  // a second down without an up (a lost key-up) is no new press
    Frames(1);
    EXPECT_EQ(presses, 1);
    KeyUp(KeyCode::Space);
    Frames(1);
    EXPECT_FALSE(jump.IsPressed());
}

TEST_F(DeviceInputTest, TheTableNamesTheControlsOfTheHud) {
    struct Case {
        KeyCode key;
        std::string_view control;
    };
    const Case cases[] = {
        {KeyCode::Mouse0, "combatButton"},     {KeyCode::Mouse1, "combatButton2"},
        {KeyCode::Space, "jumpButton"},        {KeyCode::C, "crouchButton"},
        {KeyCode::Tab, "autoLockOnButton"},    {KeyCode::E, "actionButton"},
        {KeyCode::H, "healthKitButton"},       {KeyCode::Alpha1, "EquipWeapon_UnArmed"},
        {KeyCode::Alpha4, "EquipWeapon_Mace"}, {KeyCode::Alpha7, "EquipWeapon_Bow"},
    };
    for (const Case& c : cases) {
        const KeyBinding* binding = KeyBindings::Find(c.key);
        // Stops on a missing binding, which the next line would dereference.
        ASSERT_NE(binding, nullptr) << c.control;
        // A binding can list several controls; this checks the one that comes first.
        EXPECT_EQ(binding->controls[0], c.control);
    }
    EXPECT_EQ(KeyBindings::Find(KeyCode::Q), nullptr);
}

TEST_F(DeviceInputTest, MovementKeysHoldTheJoystickAxesAndOppositeOnesCancel) {
    KeyDown(KeyCode::W);
    KeyDown(KeyCode::D);
    Frames(1);
    EXPECT_EQ(Axis("Vertical"), 1);
    EXPECT_EQ(Axis("Horizontal"), 1);
    // W is still down, so the two add up to 0. Running 30 frames shows that it stays so and does
    // not drift to either side.
    KeyDown(KeyCode::S);
    Frames(30);
    EXPECT_EQ(Axis("Vertical"), 0);
    KeyUp(KeyCode::W);
    KeyUp(KeyCode::D);
    Frames(1);
    // Only S is left down, so its direction takes over without a new press.
    EXPECT_EQ(Axis("Vertical"), -1);
    EXPECT_EQ(Axis("Horizontal"), 0);
    // S has had no key-up, so only the loss of focus can bring the axis back to 0.
    Input::Post(KeyEvent(InputEventType::FocusLost, KeyCode::None));
    Frames(1);
    EXPECT_EQ(Axis("Vertical"), 0) << "a window that loses the keyboard lets go of its keys";
}

TEST_F(DeviceInputTest, AKeyOnAPlainButtonClicksItOnceWhenItGoesDown) {
    int clicks = 0;
    MakeButton(*canvas, "EquipWeapon_Sword", {300, 650, 60, 60}, clicks);
    KeyDown(KeyCode::Alpha5);
    // The key stays down for five frames and is then let go, yet the total is one click: neither
    // holding nor releasing adds another.
    Frames(5);
    KeyUp(KeyCode::Alpha5);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DeviceInputTest, HiddenOrLockedControlsIgnoreTheirKeys) {
    int clicks = 0;
    Button& bow = MakeButton(*canvas, "EquipWeapon_Bow", {300, 650, 60, 60}, clicks);
    bow.interactable = false;  // the weapon buttons' lock after an equip
    TouchButton& lockOn = MakeTouchButton(*canvas, "autoLockOnButton", {1000, 300, 80, 80});
    // The other way to be out of reach: the bow button is visible but locked, while this one is
    // not shown at all.
    lockOn.gameObject().SetActive(false);
    KeyDown(KeyCode::Alpha7);
    KeyDown(KeyCode::Tab);
    Frames(1);
    EXPECT_EQ(clicks, 0);
    lockOn.gameObject().SetActive(true);
    EXPECT_FALSE(lockOn.IsPressed()) << "a key held before the button showed does not press it";
}

TEST_F(DeviceInputTest, EscapeGoesToTheTopmostBackOrPauseButton) {
    int screenBack = 0;
    int popupBack = 0;
    int pause = 0;
    MakeButton(*canvas, "OnClick_HandleBackMenu", {20, 20, 60, 60}, screenBack);
    GameObject& popup = MakeChild(*canvas, "popup", {300, 100, 680, 520});
    // Carries the same name as the screen's button, so only its place in front decides which of
    // them Escape reaches.
    MakeButton(popup, "OnClick_HandleBackMenu", {20, 20, 60, 60}, popupBack);
    KeyDown(KeyCode::Escape);
    KeyUp(KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(popupBack, 1);
    // With the popup gone, the next Escape falls to the button behind it.
    popup.SetActive(false);
    KeyDown(KeyCode::Escape);
    KeyUp(KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(screenBack, 1);

    GameObject& loading = MakeChild(*canvas, "loadingScreen", {0, 0, 1280, 720});
    loading.AddComponent<Image>();  // a screen in front takes every touch, and every key
    KeyDown(KeyCode::Escape);
    KeyUp(KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(screenBack, 1);
    loading.SetActive(false);

    // The back button is showing again, but the pause button on the second canvas takes the key,
    // so screenBack stays at 1.
    MakeButton(MakeCanvas("Hud", 1), "OnClick_PauseMenu", {1200, 20, 60, 60}, pause);
    KeyDown(KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(pause, 1);
    EXPECT_EQ(screenBack, 1);
}

TEST_F(DeviceInputTest, MouseButtonsAttackOnlyOffTheCanvasWidgets) {
    TouchButton& attack = MakeTouchButton(*canvas, "combatButton", {1100, 550, 120, 120});
    int clicks = 0;
    MakeButton(*canvas, "OnClick_PauseMenu", {1200, 20, 60, 60}, clicks);
    // A click on the pause button is the pause button's.
    KeyDown(KeyCode::Mouse0, {1230, 50});
    // The press at (1230, 50) lies inside the pause button, which covers x = 1200 to 1260 and y =
    // 20 to 80.
    Frames(1);
    EXPECT_FALSE(attack.IsPressed());
    KeyUp(KeyCode::Mouse0, {1230, 50});
    // A click on the world attacks for as long as the button is held.
    KeyDown(KeyCode::Mouse0, {640, 360});
    // The press is at (640, 360), far from the attack button, whose left edge is at x = 1100. It
    // is held through the key binding, not by being hit.
    Frames(2);
    EXPECT_TRUE(attack.IsPressed());
    EXPECT_EQ(attack.heldSeconds(), 2.0f / 60);
    KeyUp(KeyCode::Mouse0, {640, 360});
    Frames(1);
    EXPECT_FALSE(attack.IsPressed());
}

TEST_F(DeviceInputTest, AMouseDragThatStartsOnTheWorldTurnsTheCamera) {
    InputEvent move = KeyEvent(InputEventType::PointerMove, KeyCode::None, {700, 360});
    // Screen y grows downwards, so -20 is a move up and comes out as a positive Mouse Y below.
    move.delta = {40, -20};
    Input::Post(move);  // no button down: a hover
    Frames(1);
    EXPECT_EQ(Axis("Mouse X"), 0);

    KeyDown(KeyCode::Mouse1, {640, 360});
    Input::Post(move);
    // Handles the posted events without ending the frame, so the axes can still be read.
    Input::DispatchEvents();
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 40 / TouchAxes::kDragPixelsPerUnit);
    EXPECT_FLOAT_EQ(Axis("Mouse Y"), 20 / TouchAxes::kDragPixelsPerUnit);
    Frames(1);
    EXPECT_EQ(Axis("Mouse X"), 0) << "a drag moves the axes for one frame";

    // A drag held by a widget is the widget's alone.
    GameObject& stage = MakeChild(*canvas, "stage", {0, 0, 400, 400});
    stage.AddComponent<TouchDragArea>();
    // Pointer 0 takes hold of the drag area first; the mouse press and move that follow must then
    // leave the camera axes alone.
    ASSERT_TRUE(UiInput::PointerDown(0, {100, 100}));
    KeyDown(KeyCode::Mouse0, {100, 100});  // the area has no picture: the press is on the world
    Input::Post(move);
    Input::DispatchEvents();
    EXPECT_EQ(Axis("Mouse X"), 0);
}

TEST_F(DeviceInputTest, TheWheelZoomsForOneFrame) {
    InputEvent wheel = KeyEvent(InputEventType::Wheel, KeyCode::None);
    wheel.delta = {0, 2};
    Input::Post(wheel);
    Input::DispatchEvents();
    // Two notches in one event count twice.
    EXPECT_FLOAT_EQ(Axis("Mouse ScrollWheel"), 2 * TouchAxes::kScrollPerNotch);
    Frames(1);
    EXPECT_EQ(Axis("Mouse ScrollWheel"), 0);
}

}  // namespace
}  // namespace kage
