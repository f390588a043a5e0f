/*
 * Checks overlap, ray and line queries against small scenes of unit shapes, asking the physics
 * directly with no step in between. Tests move, disable, rescale or relabel a collider and query
 * again at once, so the answers must reflect the scene as it stands at the call. Expected
 * distances follow from box faces half a metre from their centres, and layer masks and the trigger
 * option decide what a query may see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace kage {
namespace {

using testing::PhysicsTest;
using testing::Shape;

using Lines = std::vector<std::string>;

// Keeps the order of the query's result, so comparing the names also checks the order of the hits.
Lines Names(const std::vector<Collider*>& colliders) {
    Lines names;
    for (Collider* c : colliders) names.push_back(c->gameObject().name);
    return names;
}

TEST_F(PhysicsTest, OverlapSphereTakesLayerMaskTriggersAndCurrentPlacements) {
    // Enemy, bystander and alarm have their centres 1 m from the origin and their nearest points
    // at 0.5 m, well inside the query sphere. The straggler starts far outside it.
    GameObject& enemy = Make("enemy", Shape::Sphere, {1, 0, 0});
    enemy.layer = LayerMask::NameToLayer("Enemy");
    Make("bystander", Shape::Sphere, {-1, 0, 0});
    GameObject& alarm = Make("alarm", Shape::Box, {0, 1, 0}, true);
    alarm.layer = LayerMask::NameToLayer("Enemy");
    GameObject& straggler = Make("straggler", Shape::Sphere, {10, 0, 0});
    straggler.layer = LayerMask::NameToLayer("Enemy");
    int enemies = LayerMask::GetMask({"Enemy"});

    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1, enemies)), (Lines{"enemy", "alarm"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1, enemies, QueryTriggerInteraction::Ignore)),
              (Lines{"enemy"}));
    // Without a mask or trigger option the query covers all layers and includes triggers. The
    // names come in the order the objects were made.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1)), (Lines{"enemy", "bystander", "alarm"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1, LayerMask::GetMask({"Player"}))), Lines{});

    // Queries see objects where they are now, without waiting for a physics step.
    straggler.transform().localPosition = {0, -1.2f, 0};
    enemy.GetComponent<Collider>()->SetEnabled(false);
    // The straggler's centre is 1.2 m away, beyond the radius, but its surface is at 0.7 m:
    // touching the sphere is enough. The disabled enemy drops out at once.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1, enemies)), (Lines{"alarm", "straggler"}));
}

// Two 1 m boxes ahead on the x axis, faces at 4.5 and 9.5.
class RayTest : public PhysicsTest {
  protected:
    // The base set-up runs first, then the boxes are made. They sit on different layers, so a mask
    // can pick either one.
    void SetUp() override {
        PhysicsTest::SetUp();
        near_ = &Make("near", Shape::Box, {5, 0, 0});
        near_->layer = LayerMask::NameToLayer("Enemy");
        far_ = &Make("far", Shape::Box, {10, 0, 0});
    }
    GameObject* near_ = nullptr;
    GameObject* far_ = nullptr;
};

TEST_F(RayTest, RaycastReportsTheClosestHit) {
    RaycastHit hit;
    // The direction has length 2, yet the distance below is 4.5 m and not 2.25: it is measured in
    // metres, not in multiples of the direction.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {2, 0, 0}, hit));
    EXPECT_EQ(hit.collider, near_->GetComponent<Collider>());
    EXPECT_EQ(hit.transform, &near_->transform());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4);

    // From the other side the far box comes first: its face at 10.5 is 20 - 10.5 = 9.5 m away.
    ASSERT_TRUE(Physics::Raycast({20, 0, 0}, {-1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, far_->GetComponent<Collider>());
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3);
    EXPECT_NEAR(hit.normal.x, 1, 1e-4);

    // The limit ends the ray 0.1 m short of the near face at 4.5.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 4.4f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
    // A direction of zero length gives no hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
}

TEST_F(RayTest, MasksTriggersAndStartingInsideLetTheRayPass) {
    RaycastHit hit;
    // The near box is on the Enemy layer, so it does not block a ray that asks for Default only.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, Physics::kInfinity,
                                 LayerMask::GetMask({"Default"})));
    EXPECT_EQ(hit.collider->gameObject().name, "far");

    near_->GetComponent<Collider>()->isTrigger = true;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, kAllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name, "far");
    // The same trigger is hit when the option is left at its default.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "near");

    // A ray from inside a collider does not hit it (a camera ray leaving the hero's body).
    ASSERT_TRUE(Physics::Raycast({5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "far");
    // Measured from the ray's start at x 5 to the far face at 9.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
}

TEST_F(RayTest, LinecastIsBlockedOnlyByWhatLiesBetweenItsEnds) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {4, 0, 0}, hit));
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {6, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    // The near box is masked out, and the far one begins at 9.5, beyond the line's end at 6.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {6, 0, 0}, hit, LayerMask::GetMask({"Default"})));

    // Moving the blocker out of the line clears it at once.
    near_->transform().localPosition = {5, 3, 0};
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {6, 0, 0}, hit));
}

TEST_F(RayTest, QueriesOfOtherLayersLeaveNoMovedColliderBehind) {
    const int defaults = LayerMask::GetMask({"Default"});
    const int enemies = LayerMask::GetMask({"Enemy"});
    RaycastHit hit;
    near_->transform().localPosition = {5, 3, 0};
    // This query for another layer comes first after the move and must not use up the news that
    // the near box has moved.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, defaults));
    EXPECT_EQ(hit.collider->gameObject().name, "far");
    // The enemy box moved while only Default was asked about: its own layer's rays find it there.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, enemies));
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {1, 0, 0}, hit, 100, enemies));
    EXPECT_EQ(hit.collider->gameObject().name, "near");

    // A collider that changes layer answers to its new layer's queries, not to its old one's.
    far_->layer = LayerMask::NameToLayer("Enemy");
    // Layer and place change together, so the next query must pick up both: the face is now at 7 -
    // 0.5 = 6.5.
    far_->transform().localPosition = {7, 0, 0};
    near_->layer = 0;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, enemies));
    EXPECT_EQ(hit.collider->gameObject().name, "far");
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3);
    // The near box is still at height 3 but has left the Enemy layer.
    EXPECT_FALSE(Physics::Raycast({0, 3, 0}, {1, 0, 0}, hit, 100, enemies));
}

TEST_F(RayTest, RaycastAllListsEveryColliderNearestFirst) {
    auto hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().name, "near");
    EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3);
    EXPECT_EQ(hits[1].collider->gameObject().name, "far");
    EXPECT_NEAR(hits[1].distance, 9.5f, 1e-3);
    // A limit of 8 lies between the two faces, 4.5 and 9.5, so only the near box is listed.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 8).size(), 1u);
}

// A box under a turned, scaled parent: its centre offset and size follow the whole chain.
TEST_F(PhysicsTest, ShapesFollowTheParentsRotationAndScale) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().localRotation = Quaternion::Euler(0, 90, 0);
    parent.transform().localScale = {2, 2, 2};
    GameObject& child = parent.CreateChild("child");
    auto& box = child.AddComponent<BoxCollider>();
    box.center = {0, 0, 1};  // local forward, which the parent turns to world right

    Bounds b = box.bounds();
    // The offset of 1 is doubled by the scale and turned onto the x axis: 10 + 2 = 12.
    EXPECT_NEAR(b.center.x, 12, 1e-4);
    EXPECT_NEAR(b.center.z, 0, 1e-4);
    // Extents are half sizes: a 1 m box doubled is 2 m wide, which gives 1.
    EXPECT_NEAR(b.extents.x, 1, 1e-4);
    EXPECT_NEAR(b.extents.y, 1, 1e-4);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    // The face towards the ray is at 12 - 1 = 11.
    EXPECT_NEAR(hit.distance, 11, 1e-3);
    parent.transform().localScale = {1, 1, 1};
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    // At scale 1 the centre moves to 11 and the half size shrinks to 0.5, so the face is at 10.5.
    // Changing only the parent is enough for the child's collider to follow.
    EXPECT_NEAR(hit.distance, 10.5f, 1e-3);
}

}  // namespace
}  // namespace kage
