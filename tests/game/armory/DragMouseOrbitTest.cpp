/*
 * Runs the orbit camera frame by frame and checks its angles, distance, velocity and position.
 * Input arrives as axis values, set by Hold or, in the last test, produced by a finger on a touch
 * area. The camera starts in the first frame that runs, so a test that needs another pose, clock
 * or target sets it before that frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "game/armory/DragMouseOrbit.h"
#include "packages/touch/TouchDragArea.h"
#include "packages/touch/TouchAxes.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

// Allows for rounding in rotated positions and angles. Values that are clamped or left untouched
// are compared more strictly.
constexpr float kNear = 1e-3f;

class DragMouseOrbitTest : public testing::EngineTest {
  protected:
    Ref<DragMouseOrbit> orbit;
    Ref<GameObject> target;

    // A camera 5 m behind a target at (0, 1, 0), started with a level view.
    void SetUp() override {
        EngineTest::SetUp();
        // Input is static state, so axes held by an earlier test would otherwise carry over.
        Input::Reset();
        target = GameObject::Create("characterCameraViewPos");
        target->transform().SetPosition({0, 1, 0});
        GameObject& camera = GameObject::Create("previewCamera");
        camera.transform().SetPosition({0, 1, -5});
        orbit = camera.AddComponent<DragMouseOrbit>();
        orbit->SetTarget(target->transform());
    }

    // Holds an axis at `value` for `frames` frames and runs them.
    static void Hold(std::string_view axis, float value, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The axis is renewed for one frame at a time and must be read in Frames before
            // EndFrame closes that input frame; ending it first could drop the value unread.
            Input::HoldAxis(axis, value, 1);
            Frames(1);
            Input::EndFrame();
        }
    }
    [[nodiscard]] Vector3 CameraPosition() const { return orbit->transform().position(); }
};

TEST_F(DragMouseOrbitTest, WithoutATargetTheCameraNeitherMovesNorReadsInput) {
    orbit->targetToLook.reset();
    Hold(TouchAxes::kMouseX, 1, 10);
    EXPECT_EQ(CameraPosition(), (Vector3{0, 1, -5}));
    EXPECT_EQ(orbit->velocityX, 0);
}

TEST_F(DragMouseOrbitTest, StartingACameraRunsAPausedClockAgainAndTakesItsPose) {
    // Pose and paused clock are both in place before the first frame, when the camera starts and
    // takes them over.
    orbit->transform().SetRotation(Quaternion::Euler(-10, 30, 0));
    Time::timeScale = 0;
    Frames(1);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_NEAR(orbit->rotationYAxis, 30, kNear);
    EXPECT_NEAR(orbit->rotationXAxis, -10, kNear) << "a downward tilt is a negative pitch";
}

TEST_F(DragMouseOrbitTest, SitsAtItsDistanceBehindTheTarget) {
    Frames(1);
    EXPECT_NEAR(Vector3::Distance(CameraPosition(), {0, 1, -5}), 0, kNear);
    Hold(TouchAxes::kMouseX, 0.5f,
         1);  // 120 * 0.5 * 5 m * 0.02 = 6 degrees of yaw in the first frame
    // Yaw carries the camera along a circle around the target, so the distance stays 5 while the
    // angle changes.
    EXPECT_NEAR(Vector3::Distance(CameraPosition(), {0, 1, 0}), 5, kNear);
    EXPECT_NEAR(orbit->rotationYAxis, 6, kNear);
}

TEST_F(DragMouseOrbitTest, PitchStopsAtItsLimits) {
    // The sign is reversed: a negative vertical axis raises the pitch to 80, a positive one lowers
    // it to -20.
    Hold(TouchAxes::kMouseY, -5, 60);
    EXPECT_FLOAT_EQ(orbit->rotationXAxis, 80);
    // Velocity left from the first hold would still push upwards against the second one.
    Frames(600);  // the swing dies down
    Hold(TouchAxes::kMouseY, 5, 60);
    EXPECT_FLOAT_EQ(orbit->rotationXAxis, -20);
}

TEST_F(DragMouseOrbitTest, ZoomStopsAtItsLimits) {
    // A positive wheel value brings the camera nearer, from 5 down to 0.5; a negative one takes it
    // out to 15.
    Hold(TouchAxes::kMouseScrollWheel, 1, 10);
    EXPECT_FLOAT_EQ(orbit->distance, 0.5f);
    Hold(TouchAxes::kMouseScrollWheel, -1, 10);
    EXPECT_FLOAT_EQ(orbit->distance, 15);
    EXPECT_NEAR(Vector3::Distance(CameraPosition(), {0, 1, 0}), 15, kNear);
}

TEST_F(DragMouseOrbitTest, ASwingRunsOnAfterReleaseAndDiesDown) {
    Hold(TouchAxes::kMouseX, 1, 5);
    const float released = orbit->rotationYAxis;
    const float speed = orbit->velocityX;
    Frames(10);
    // One frame turns the camera by about its velocity, so getting past released + speed shows
    // that the swing lasted longer than a single frame.
    EXPECT_GT(orbit->rotationYAxis, released + speed);
    EXPECT_LT(orbit->velocityX, speed);
    EXPECT_GT(orbit->velocityX, 0);
    Frames(600);
    EXPECT_NEAR(orbit->velocityX, 0, kNear);
}

TEST_F(DragMouseOrbitTest, ALongFrameStopsTheSwingAtOnce) {
    Hold(TouchAxes::kMouseX, 1, 5);
    // Must be raised before the frame runs, or the 0.5 s step would be cut to about 0.33 s and a
    // different case tested.
    Time::maximumDeltaTime = 1;  // the engine clamps long frames to a third of a second by default
    Frames(1, 0.5f);
    EXPECT_EQ(orbit->velocityX, 0);
    EXPECT_EQ(orbit->velocityY, 0);
}

TEST_F(DragMouseOrbitTest, AnObstacleBetweenTargetAndCameraShortensTheDistance) {
    GameObject& wall = GameObject::Create("wall");
    wall.transform().SetPosition({0, 1, -2});
    // One metre deep around z = -2, the wall reaches from z = -1.5 to z = -2.5, across the line
    // from target to camera.
    wall.AddComponent<BoxCollider>().size = {4, 4, 1};
    Frames(1);
    // The line from the target meets the wall's near face 1.5 m out.
    EXPECT_NEAR(orbit->distance, 3.5f, kNear);
    EXPECT_NEAR(CameraPosition().z, -3.5f, kNear);
}

TEST_F(DragMouseOrbitTest, AFingerDraggedOnTheStageSwingsTheCamera) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>(Rect{0, 0, 1280, 720});
    canvas.AddComponent<Canvas>();
    GameObject& stage = canvas.CreateChild("stage");
    // The area spans x 400 to 880 and y 266 to 560. Both drags start at (500, 400) and end at
    // (600, 400) and (500, 300), so the finger never leaves it.
    stage.AddComponent<RectTransform>(Rect{400, 266, 480, 294});
    stage.AddComponent<TouchDragArea>();
    Frames(1);

    auto drag = [](Vector2 from, Vector2 step, int frames) {
        // A failed assertion inside a lambda leaves only the lambda, so the test would go on to
        // its own checks.
        ASSERT_TRUE(UiInput::PointerDown(0, from));
        for (int i = 1; i <= frames; ++i) {
            // Each position is counted from the start point, so five steps of 20 end 100 away,
            // where the finger is then lifted.
            UiInput::PointerMove(0, from + step * static_cast<float>(i));
            Frames(1);
            Input::EndFrame();
        }
        UiInput::PointerUp(0, from + step * static_cast<float>(frames));
    };
    drag({500, 400}, {20, 0}, 5);  // to the right
    EXPECT_GT(orbit->rotationYAxis, 0);
    EXPECT_LT(orbit->transform().position().x, -0.5f) << "turned right, it swings out to the left";
    Frames(600);
    // Read once the first swing has died down, so its run-on cannot be taken for yaw caused by the
    // vertical drag.
    const float yaw = orbit->rotationYAxis;
    drag({500, 400}, {0, -20}, 5);  // upwards
    EXPECT_LT(orbit->rotationXAxis, 0) << "dragging up looks from below";
    EXPECT_NEAR(orbit->rotationYAxis, yaw, 0.1f);
}

}  // namespace
}  // namespace kage
