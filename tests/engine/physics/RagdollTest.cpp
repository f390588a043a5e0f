/*
 * Checks a ragdoll copied from a fighter caught partway into its death animation: that it starts
 * in the fighter's pose, falls, comes to rest, repeats a fall exactly and keeps working after
 * losing bones. The fixture builds the floor and the fighter; a test then makes the copy and steps
 * the simulation by frames or seconds. Results are judged from snapshots of the bones' poses and
 * from the lowest point their shapes reach.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/HumanoidController.h"
#include "engine/render/RigBuilder.h"
#include "engine/scene/Templates.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

struct BonePose {
    Vector3 position;
    Quaternion rotation;
};

class RagdollTest : public EngineTest {
  protected:
    // A floor whose top is at y = 0, and a living fighter standing on it, turned and
    // somewhat into its death animation.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& ground = GameObject::Create("ground");
        ground.transform().localPosition = {0, -0.5f, 0};
        ground.AddComponent<BoxCollider>().size = {40, 1, 40};
        living = &GameObject::Create("enemy");
        living->transform().localPosition = {1, 0, 2};
        living->transform().localRotation = Quaternion::Euler(0, 35, 0);
        livingRig = &RigBuilder::Build(*living);
        auto& animator = living->AddComponent<Animator>();
        animator.controller = HumanoidController::Shared();
        Frames(1);
        animator.SetTrigger("Death");
        Seconds(0.45f);
    }

    // Entry i belongs to bone i, so snapshots of two rigs with the same layout compare index by
    // index. Each bone is dereferenced, so the rig must still have all of them.
    static std::vector<BonePose> Poses(const Rig& rig) {
        std::vector<BonePose> poses;
        for (int i = 0; i < rig.boneCount(); ++i)
            poses.push_back({rig.bone(i)->position(), rig.bone(i)->rotation()});
        return poses;
    }

    // The lowest point of any bone's shape, from its corners or its capsule's ends.
    static float Lowest(const Rig& rig) {
        float lowest = 1e9f;
        for (int i = 0; i < rig.boneCount(); ++i) {
            const Transform& bone = *rig.bone(i);
            const BoneShape& s = rig.shape(i);
            // World height of a point given relative to the shape's centre. Only the bone's
            // rotation and position are applied, not its scale.
            auto at = [&](Vector3 local) {
                return (bone.position() + bone.rotation() * (s.center + local)).y;
            };
            if (s.kind == BoneShape::Kind::Box) {
                // The three bits of c choose the sign on each axis: c = 5 (binary 101) is the
                // corner at +x, -y, +z.
                for (int c = 0; c < 8; ++c) {
                    Vector3 h = s.size / 2;
                    lowest = std::fmin(
                        lowest, at({c & 1 ? h.x : -h.x, c & 2 ? h.y : -h.y, c & 4 ? h.z : -h.z}));
                }
                continue;
            }
            float r = s.size.x / 2;
            // Distance from the centre to the middle of each end cap: with size.x = 0.1 and size.y
            // = 0.4, r is 0.05 and reach 0.15. A capsule shorter than its width gets 0 and counts
            // as a sphere. A cap's lowest point is r below its middle however the bone is turned,
            // so r comes off after the rotation.
            float reach = std::fmax(s.size.y / 2 - r, 0.0f);
            lowest = std::fmin(lowest, std::fmin(at({0, reach, 0}), at({0, -reach, 0})) - r);
        }
        return lowest;
    }

    GameObject* living = nullptr;
    Rig* livingRig = nullptr;
};

// The two ways to get a ragdoll copy: made beside the fighter, or made from an object
// template and then posed like the fighter, as a death by ragdoll does.
Ragdoll& Copy(const GameObject& living, bool fromTemplate) {
    if (!fromTemplate) return Ragdoll::CopyOf(living, "deadbody");
    Templates::Register("Deadbody", [](GameObject& root) { Ragdoll::Build(root); });
    const Transform& at = living.transform();
    GameObject* body = Instantiate("Deadbody", at.position(), at.rotation());
    // Instantiate only places the root; the bones still have to be turned like the fighter's.
    Ragdoll::PoseLike(at, body->transform());
    return *body->GetComponent<Ragdoll>();
}

class RagdollCopyTest : public RagdollTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(MadeBesideOrFromATemplate, RagdollCopyTest, ::testing::Bool());

TEST_P(RagdollCopyTest, ACopyStartsInTheLivingPoseFallsAndRestsOnTheGround) {
    Ragdoll& ragdoll = Copy(*living, GetParam());
    const Rig& copyRig = *ragdoll.GetComponent<Rig>();
    std::vector<BonePose> alive = Poses(*livingRig);
    std::vector<BonePose> copied = Poses(copyRig);
    ASSERT_EQ(copied.size(), alive.size());
    for (size_t i = 0; i < alive.size(); ++i) {
        SCOPED_TRACE(copyRig.bone(static_cast<int>(i))->gameObject().name);
        EXPECT_LT(Vector3::Distance(copied[i].position, alive[i].position), 1e-5f);
        // Rotations are compared through the axes they turn, because q and -q are the same
        // rotation but differ as numbers. Forward and up together fix the whole orientation.
        EXPECT_LT(Vector3::Distance(copied[i].rotation * Vector3::forward(),
                                    alive[i].rotation * Vector3::forward()),
                  1e-5f);
        EXPECT_LT(Vector3::Distance(copied[i].rotation * Vector3::up(),
                                    alive[i].rotation * Vector3::up()),
                  1e-5f);
    }
    living->SetActive(false);

    float lowest = 0;
    int frames = 0;
    // AtRest is not asked until 31 frames have run, so a ragdoll that has barely begun to fall
    // cannot end the loop. The limit of 180 frames is 3 s.
    for (; frames < 180 && !(frames > 30 && ragdoll.AtRest()); ++frames) {
        Frames(1);
        lowest = std::fmin(lowest, Lowest(copyRig));
    }
    EXPECT_TRUE(ragdoll.AtRest()) << "still moving after 3 s";
    // At the moment of impact a corner may dip a few centimetres in before the contact
    // pushes it out again; at rest the bones lie on the ground.
    EXPECT_GT(lowest, -0.04f);
    EXPECT_GT(Lowest(copyRig), -0.015f);
    // It stays where it came to rest, with its bones still joined.
    std::vector<BonePose> rest = Poses(copyRig);
    Seconds(2);
    std::vector<BonePose> later = Poses(copyRig);
    const RigDefinition& layout = copyRig.definition();
    for (size_t i = 0; i < rest.size(); ++i) {
        SCOPED_TRACE(layout.bones[i].name);
        EXPECT_LT(Vector3::Distance(rest[i].position, later[i].position), 0.01f);
        EXPECT_GT(later[i].position.y, -0.01f);
        int parent = layout.bones[i].parent;
        if (parent < 0) continue;
        float apart =
            Vector3::Distance(later[i].position, later[static_cast<size_t>(parent)].position);
        // Turning the parent swings the child around without changing its distance, so in any pose
        // the gap should equal the length of the rest offset. The 3 cm is slack for the joints.
        EXPECT_NEAR(apart, layout.bones[i].restOffset.magnitude(), 0.03f);
    }
}

TEST_F(RagdollTest, TheSameFallTwiceEndsInTheSamePlace) {
    auto fall = [this] {
        // Each fall starts from a fresh SetUp, which also points living at the new fighter, so it
        // must run before the copy is made.
        SetUp();
        Ragdoll& ragdoll = Ragdoll::CopyOf(*living, "deadbody");
        living->SetActive(false);
        Seconds(2);
        return Poses(*ragdoll.GetComponent<Rig>());
    };
    std::vector<BonePose> first = fall();
    std::vector<BonePose> second = fall();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].position, second[i].position);
        EXPECT_EQ(first[i].rotation, second[i].rotation);
    }
}

TEST_F(RagdollTest, DestroyingPartOrAllOfAFallingRagdollLeavesTheWorldWorking) {
    Ragdoll& ragdoll = Ragdoll::CopyOf(*living, "deadbody");
    living->SetActive(false);
    const Rig& rig = *ragdoll.GetComponent<Rig>();
    Transform* hips = rig.bone(HumanBone::Hips);
    Seconds(0.1f);
    Destroy(rig.bone(HumanBone::Chest)->gameObject());  // the arms and head go with it
    // The hips are above the chest in the tree, so they outlive it. They must sink another 5 cm to
    // show that the rest of the ragdoll is still simulated.
    float before = hips->position().y;
    Seconds(0.3f);
    EXPECT_LT(hips->position().y, before - 0.05f);
    EXPECT_EQ(rig.bone(HumanBone::Head), nullptr);
    Destroy(ragdoll.gameObject());
    Frames(2);
    GameObject& ball = GameObject::Create("ball");
    ball.transform().localPosition = {5, 3, 5};
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<Rigidbody>();
    Seconds(1.5f);
    // A sphere of radius 0.5 rests with its centre at 0.5. The 2.5 m drop takes about 0.7 s, which
    // leaves half of the time to settle.
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
}

TEST_F(RagdollTest, BonesWithoutANamesakeKeepTheirOwnPose) {
    GameObject& copy = GameObject::Create("copy");
    Rig& rig = RigBuilder::Build(copy);
    rig.bone(HumanBone::UpperArm_L)->gameObject().name = "Arm_L";  // its subtree has no match now
    Ragdoll::PoseLike(living->transform(), copy.transform());
    for (HumanBone matched :
         {HumanBone::Hips, HumanBone::Head, HumanBone::Hand_R, HumanBone::Foot_L}) {
        EXPECT_LT(
            Vector3::Distance(rig.bone(matched)->position(), livingRig->bone(matched)->position()),
            1e-5f);
    }
    // The lower arm kept its name but hangs below the renamed bone, so it too must stay at the
    // rotation it was built with.
    EXPECT_EQ(rig.bone(HumanBone::UpperArm_L)->localRotation, Quaternion::identity());
    EXPECT_EQ(rig.bone(HumanBone::LowerArm_L)->localRotation, Quaternion::identity());
    EXPECT_GT(Vector3::Distance(rig.bone(HumanBone::Hand_L)->position(),
                                livingRig->bone(HumanBone::Hand_L)->position()),
              0.1f);
}

}  // namespace
}  // namespace kage::testing
