#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "packages/character/Posture.h"
#include "packages/character/Sight.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

class SightTest : public EngineTest {};

// A watcher at the origin facing +z; the target `distance` away at `angle` degrees off its
// facing, crouching or not, with or without a wall half-way.
TEST_F(SightTest, DistanceAngleCrouchAndWallDecideWhatIsSeen) {
    struct Case { float distance, angle; bool crouch, wall, seen; };
    DetectionSettings eyes;
    eyes.fieldOfView = 110;
    eyes.minDetectDistance = 5;
    eyes.maxDetectDistance = 15;
    const Case cases[] = {
        {10, 0, false, false, true},    // in view
        {10, 50, false, false, true},   // inside the cone's edge (55)
        {10, 60, false, false, false},  // outside it
        {14.9f, 0, false, false, true},
        {15.5f, 0, false, false, false},  // beyond the maximum
        {10, 0, true, false, false},    // crouching: seen within 7.5 only
        {7, 0, true, false, true},
        {4, 180, false, false, true},   // close behind: sensed
        {4, 180, true, false, false},   // crouching behind at 4 m: sensed within 2.5 only
        {2, 180, true, false, true},
        {10, 0, false, true, false},    // a wall hides it
        {4, 180, false, true, false},   // even when close
        {4, 0, true, true, false},
    };
    for (const Case& c : cases) {
        Runtime::Reset();
        GameObject& watcher = GameObject::Create("watcher");
        GameObject& target = GameObject::Create("target");
        const float rad = c.angle * Mathf::Deg2Rad;
        const Vector3 at{std::sin(rad) * c.distance, 0, std::cos(rad) * c.distance};
        target.transform().localPosition = at;
        target.AddComponent<Posture>().crouching = c.crouch;
        if (c.wall) {
            GameObject& wall = GameObject::Create("wall");
            wall.transform().localPosition = at * 0.5f + Vector3{0, 1, 0};
            wall.transform().localRotation = Quaternion::LookRotation(at.normalized());
            wall.AddComponent<BoxCollider>().size = {3, 4, 0.3f};
        }
        Frames(1);
        EXPECT_EQ(Sight::Sees(watcher, target, eyes), c.seen)
            << c.distance << " m at " << c.angle << " deg, crouch " << c.crouch << ", wall " << c.wall;
    }
}

}  // namespace
}  // namespace kage::testing
