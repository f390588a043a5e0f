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
// facing, crouching or not, with a wall, a trigger volume or nothing half-way.
TEST_F(SightTest, DistanceAngleCrouchAndWallDecideWhatIsSeen) {
    enum Between { None, Wall, Volume };
    struct Case { float distance, angle; bool crouch; Between between; bool seen; };
    DetectionSettings eyes;
    eyes.fieldOfView = 110;
    eyes.minDetectDistance = 5;
    eyes.maxDetectDistance = 15;
    const Case cases[] = {
        {10, 0, false, None, true},    // in view
        {10, 50, false, None, true},   // inside the cone's edge (55)
        {10, 60, false, None, false},  // outside it
        {14.9f, 0, false, None, true},
        {15.5f, 0, false, None, false},  // beyond the maximum
        {10, 0, true, None, false},    // crouching: seen within 7.5 only
        {7, 0, true, None, true},
        {4, 180, false, None, true},   // close behind: sensed
        {4, 180, true, None, false},   // crouching behind at 4 m: sensed within 2.5 only
        {2, 180, true, None, true},
        {10, 0, false, Wall, false},    // a wall hides it
        {4, 180, false, Wall, false},   // even when close
        {4, 0, true, Wall, false},
        {10, 0, false, Volume, true},   // a mission's trigger volume is not there to the eye
    };
    for (const Case& c : cases) {
        Runtime::Reset();
        GameObject& watcher = GameObject::Create("watcher");
        GameObject& target = GameObject::Create("target");
        const float rad = c.angle * Mathf::Deg2Rad;
        const Vector3 at{std::sin(rad) * c.distance, 0, std::cos(rad) * c.distance};
        target.transform().localPosition = at;
        target.AddComponent<Posture>().crouching = c.crouch;
        if (c.between != None) {
            GameObject& wall = GameObject::Create("wall");
            wall.transform().localPosition = at * 0.5f + Vector3{0, 1, 0};
            wall.transform().localRotation = Quaternion::LookRotation(at.normalized());
            auto& box = wall.AddComponent<BoxCollider>();
            box.size = {3, 4, 0.3f};
            box.isTrigger = c.between == Volume;
        }
        Frames(1);
        EXPECT_EQ(Sight::Sees(watcher, target, eyes), c.seen)
            << c.distance << " m at " << c.angle << " deg, crouch " << c.crouch << ", between " << c.between;
    }
}

}  // namespace
}  // namespace kage::testing
