/*
 * Checks where a following camera settles behind a hero, and how a wall at its back pulls the
 * camera in or lifts it. SetUp links camera and hero through SetTarget, and a test then adds its
 * wall and runs frames before it reads a position. The hero stays at the origin, so wall faces and
 * camera distances can be compared directly.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/ThirdPersonCamera.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

class ThirdPersonCameraTest : public testing::EngineTest {
  protected:
    GameObject* hero = nullptr;
    ThirdPersonCamera* camera = nullptr;

    // A hero at the origin facing +x, followed by the camera.
    void SetUp() override {
        EngineTest::SetUp();
        hero = &GameObject::Create("hero");
        hero->transform().localRotation = Quaternion::Euler(0, 90, 0);
        hero->AddComponent<CharacterInput>();
        camera = &GameObject::Create("camera").AddComponent<ThirdPersonCamera>();
        camera->SetTarget(hero->transform());
    }
    // Holds only while the hero faces +x from the origin: behind it is then negative x, and the
    // sign is turned to give a distance.
    [[nodiscard]] float Behind() const { return -camera->transform().position().x; }
};

TEST_F(ThirdPersonCameraTest, FollowsFromBehindTheTargetAndMovesItsInputRelativeToItself) {
    // Read before a frame has run, so SetUp alone must have made this link.
    EXPECT_EQ(hero->GetComponent<CharacterInput>()->cameraTransform.get(), &camera->transform());
    Frames(1);
    EXPECT_GT(Behind(), 5);
    EXPECT_NEAR(camera->transform().position().z, 0, 1e-3);
    EXPECT_GT(camera->transform().forward().x, 0.8f) << "it looks where the hero faces";
}

TEST_F(ThirdPersonCameraTest, AWallBehindTheTargetPullsTheCameraInFrontOfIt) {
    GameObject& wall = GameObject::Create("wall");
    wall.transform().localPosition = {-3, 2, 0};
    wall.AddComponent<BoxCollider>().size = {0.5f, 10, 10};
    Frames(2);
    // The wall's face towards the hero is at -3 + 0.25 = -2.75. The lower bound keeps the camera
    // from collapsing onto the hero.
    EXPECT_LT(Behind(), 2.75f);
    EXPECT_GT(Behind(), 1);
}

// A wall just behind the hero would put the lens against its back; it rises over the wall.
TEST_F(ThirdPersonCameraTest, AWallCloseBehindTheTargetLiftsTheCameraOverIt) {
    GameObject& wall = GameObject::Create("wall");
    // The near face is only 1.05 m behind the hero, and the top is at 1.5 + 1.5 = 3 m.
    wall.transform().localPosition = {-1.2f, 1.5f, 0};
    wall.AddComponent<BoxCollider>().size = {0.3f, 3, 10};
    Frames(2);
    const Vector3 lens = camera->transform().position();
    EXPECT_GT(lens.y, 3) << "above the wall's top";
    // Measured from the point camera->height above the hero's feet, not from the feet.
    EXPECT_GT((lens - Vector3{0, camera->height, 0}).magnitude(), camera->minDistance);
    EXPECT_NEAR(camera->pitch, 22, 1e-3) << "the player's own pitch is kept for when the wall is gone";
    // A value of -1 would be a camera looking straight down.
    EXPECT_GT(camera->transform().forward().y, -0.99f);
}

}  // namespace
}  // namespace kage
