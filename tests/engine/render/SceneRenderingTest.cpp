/*
 * Checks the parts of a scene that drawing depends on, without drawing anything: which camera
 * counts as the main one, where it puts world points on the canvas, how a renderer holds its
 * materials, and how animator parameters are kept. The runtime is reset around each test because
 * the camera lookup searches the whole scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace kage {
namespace {

class SceneRenderingTest : public ::testing::Test {
  protected:
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
};

TEST_F(SceneRenderingTest, MainCameraIsTheFirstActiveEnabledTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject& untagged = GameObject::Create("Preview Camera");
    untagged.AddComponent<Camera>();
    GameObject& hidden = GameObject::Create("Old Camera");
    hidden.tag = "MainCamera";
    hidden.AddComponent<Camera>();
    hidden.SetActive(false);
    GameObject& disabled = GameObject::Create("Disabled Camera");
    disabled.tag = "MainCamera";
    disabled.AddComponent<Camera>().SetEnabled(false);
    // Each of the three cameras fails exactly one condition: tag, active object or enabled
    // component.
    EXPECT_EQ(Camera::main(), nullptr);

    GameObject& rig = GameObject::Create("Camera Rig");
    rig.tag = "MainCamera";
    auto& camera = rig.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &camera);
    // This one was created before the rig, so once active again it wins, although the rig was
    // already in use.
    hidden.SetActive(true);
    EXPECT_EQ(Camera::main(), hidden.GetComponent<Camera>());
}

TEST_F(SceneRenderingTest, WorldPointsLandOnTheCanvasWhereTheCameraSeesThem) {
    auto& camera = GameObject::Create("eye").AddComponent<Camera>();
    camera.transform().localPosition = {1, 2, 3};
    camera.transform().LookAt({1, 2, 13});  // along +z
    // x and y are canvas pixels with y growing downwards; z is the distance in front of the
    // camera.
    Vector3 ahead = camera.WorldToScreenPoint({1, 2, 13});
    EXPECT_NEAR(ahead.x, 640, 1e-3);
    EXPECT_NEAR(ahead.y, 360, 1e-3);
    EXPECT_NEAR(ahead.z, 10, 1e-4);
    // Half the vertical field of view up: the top edge; right is +x.
    float up = 10 * std::tan(30 * Mathf::Deg2Rad);
    Vector3 corner = camera.WorldToScreenPoint({1 + up * 16 / 9, 2 + up, 13});
    EXPECT_NEAR(corner.x, 1280, 0.05);
    EXPECT_NEAR(corner.y, 0, 0.05);
    // The sign of z is how a caller can tell that a point is behind and must not be placed on
    // screen.
    EXPECT_LT(camera.WorldToScreenPoint({1, 2, -5}).z, 0) << "behind the camera";
}

TEST_F(SceneRenderingTest, RendererSharesAndReplacesItsFirstMaterial) {
    auto& renderer = GameObject::Create("body").AddComponent<Renderer>();
    EXPECT_EQ(renderer.material(), nullptr);
    auto skin = std::make_shared<Material>();
    skin->name = "Skin_Red";
    renderer.SetMaterial(skin);
    auto eyes = std::make_shared<Material>();
    renderer.materials.push_back(eyes);
    auto gold = std::make_shared<Material>();
    // Only the first slot is replaced; the eyes in the second must survive.
    renderer.SetMaterial(gold);
    ASSERT_EQ(renderer.materials.size(), 2u);
    EXPECT_EQ(renderer.material(), gold);
    EXPECT_EQ(renderer.materials[1], eyes);
    // The renderer holds the same material object, so a later change to it shows through.
    gold->color = {1, 0.8f, 0, 1};
    EXPECT_EQ(renderer.material()->color, (Color{1, 0.8f, 0, 1}));
}

TEST_F(SceneRenderingTest, AnimatorParametersReadBackAndTriggersStayUntilUsed) {
    auto& animator = GameObject::Create("hero").AddComponent<Animator>();
    // Parameters that were never set read as false or zero, with no declaration needed.
    EXPECT_FALSE(animator.GetBool("IsCrouching"));
    EXPECT_EQ(animator.GetFloat("Speed"), 0);
    EXPECT_EQ(animator.GetInteger("WeaponId"), 0);
    EXPECT_FALSE(animator.GetTrigger("Attack"));

    animator.SetBool("IsCrouching", true);
    animator.SetFloat("Speed", 2.5f);
    animator.SetInteger("WeaponId", 3);
    animator.SetFloat("Speed", 1.5f);
    EXPECT_TRUE(animator.GetBool("IsCrouching"));
    EXPECT_EQ(animator.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator.GetInteger("WeaponId"), 3);
    EXPECT_FALSE(animator.GetBool("Speed")) << "each kind of parameter has its own names";

    animator.SetTrigger("Attack");
    Runtime::Tick(1.0f / 60);
    EXPECT_TRUE(animator.GetTrigger("Attack"));
    // Consuming returns true once and clears the trigger, so one attack cannot fire twice. Until
    // then it outlives the frame.
    EXPECT_TRUE(animator.ConsumeTrigger("Attack"));
    EXPECT_FALSE(animator.ConsumeTrigger("Attack"));
    animator.SetTrigger("Die");
    animator.ResetTrigger("Die");
    EXPECT_FALSE(animator.GetTrigger("Die"));

    animator.Play("Idle");
    EXPECT_EQ(animator.currentState(), "Idle");
}

}  // namespace
}  // namespace kage
