/*
 * Checks how layers are named, packed into masks and used to switch contacts off between pairs of
 * layers. The contact test keeps three overlapping objects in place and changes only the rule or a
 * layer, then reads the journal after a step to see which contacts ended or began. Ignoring a pair
 * affects contact events, while raycasts go by their own mask.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace kage {
namespace {

using testing::PhysicsTest;
using testing::Shape;
using Lines = std::vector<std::string>;

TEST(LayerMaskTest, NamesAndMasksOfTheEngineAndGameLayers) {
    const std::pair<const char*, int> layers[] = {
        {"Default", 0},  {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
        {"UI", 5},       {"Player", 8},        {"Enemy", 9},          {"Ground", 10},
        {"Trigger", 11}, {"Companion", 12}};
    for (const auto& [name, layer] : layers) {
        EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
        EXPECT_EQ(LayerMask::LayerToName(layer), name) << layer;
    }
    EXPECT_EQ(LayerMask::NameToLayer("Enemies"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // The unknown name adds no bit: 256 + 512 = 768. Its lookup result of -1 must not be used as a
    // shift.
    EXPECT_EQ(LayerMask::GetMask({"Player", "Enemy", "nothing"}), (1 << 8) | (1 << 9));
    EXPECT_EQ(LayerMask::GetMask({}), 0);
}

TEST_F(PhysicsTest, IgnoredLayerPairsRaiseNoContactsButQueriesStillSeeThem) {
    const int player = LayerMask::NameToLayer("Player");
    const int enemy = LayerMask::NameToLayer("Enemy");
    GameObject& hero = Make("hero", Shape::Capsule, {0, 0, 0});
    hero.layer = player;
    GameObject& guard = Make("guard", Shape::Box, {0.8f, 0, 0});
    guard.layer = enemy;
    GameObject& zone = Make("zone", Shape::Sphere, {-0.5f, 0, 0}, true);
    zone.layer = enemy;
    Step();
    ASSERT_EQ(TakeJournal(), (Lines{"hero:CollisionEnter:guard", "guard:CollisionEnter:hero",
                                    "hero:TriggerEnter:zone", "zone:TriggerEnter:hero"}));

    // The pair has no order: it is set here as enemy, player and read back the other way round.
    Physics::IgnoreLayerCollision(enemy, player);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(player, enemy));
    // Nobody has moved, so these exits come from the rule alone.
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"hero:CollisionExit:guard", "guard:CollisionExit:hero",
                                    "hero:TriggerExit:zone", "zone:TriggerExit:hero"}));
    // At x 0.3 the hero still overlaps both others, so the silence is due to the ignored pair and
    // not to distance.
    hero.transform().localPosition = {0.3f, 0, 0};
    Frames(10);
    EXPECT_EQ(TakeJournal(), Lines{});
    RaycastHit hit;
    // The ray comes from the guard's side and passes through it, because the mask holds only the
    // hero's layer.
    EXPECT_TRUE(Physics::Raycast({5, 0, 0}, {-1, 0, 0}, hit, 10, LayerMask::GetMask({"Player"})));

    // Changing the hero's layer at run time takes it out of the ignored pair.
    hero.layer = 0;
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"hero:CollisionEnter:guard", "guard:CollisionEnter:hero",
                                    "hero:TriggerEnter:zone", "zone:TriggerEnter:hero"}));
    hero.layer = player;
    Step();
    // Returning to the ignored layer ends both contacts, with one exit for each side: 2 x 2 = 4.
    EXPECT_EQ(TakeJournal().size(), 4u);
    Physics::IgnoreLayerCollision(player, enemy, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(enemy, player));
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"hero:CollisionEnter:guard", "guard:CollisionEnter:hero",
                                    "hero:TriggerEnter:zone", "zone:TriggerEnter:hero"}));
}

TEST_F(PhysicsTest, LayersOutsideTheRangeAreRefused) {
    // 32 is one past the last layer; one bad number is enough for the call to be refused.
    Physics::IgnoreLayerCollision(3, 32);
    EXPECT_TRUE(Debug::Contains("Layer numbers must be between 0 and 31"));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 3));
}

}  // namespace
}  // namespace kage
