/*
 * Follows animation from keyed clips up to a humanoid figure driven by parameters. The clip tests
 * sample and blend poses directly, without the engine. The animator tests come in two kinds: one
 * steps a small two-state controller by hand with Advance, so that fade weights can be worked out
 * exactly, and the other runs the shared humanoid controller through engine frames and watches its
 * states and events. Poses are compared by the angle between rotations, with a small tolerance for
 * rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/HumanoidClips.h"
#include "engine/render/HumanoidController.h"
#include "engine/render/RigBuilder.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

using testing::EngineTest;
constexpr int kHips = static_cast<int>(HumanBone::Hips);
// Length of one frame in seconds; the event log below counts frames at the same rate of 60 per
// second.
constexpr float kFrame = 1.0f / 60.0f;

// The angle in degrees between two rotations.
float AngleBetween(Quaternion a, Quaternion b) {
    // The absolute value makes q and -q, which are the same rotation, come out 0 degrees apart.
    // For a 90 degree turn against identity the dot is 0.707, whose acos is 45, doubled to 90.
    // Rounding can push the dot slightly over 1, where acos would give NaN, hence the cap.
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2 * std::acos(std::fmin(dot, 1.0f)) * Mathf::Rad2Deg;
}

// Hips turned about x by `degrees`.
Quaternion Pitch(float degrees) {
    return Quaternion::Euler(degrees, 0, 0);
}

// Keys stand at 0 s and 1 s of a 2 s clip. A looping clip spends the second half returning to the
// first key, while a one-shot holds the last one. The root sinks 1 m along with the turn.
AnimationClip Swing(bool loop) {
    AnimationClip clip("Swing", 2.0f, loop, kHumanBoneCount);
    clip.Key(kHips, 0, {0, 0, 0}).Key(kHips, 1, {90, 0, 0});
    clip.RootKey(0, {0, 0, 0}).RootKey(1, {0, -1, 0});
    return clip;
}

// One sampling time with the hips' pitch in degrees and the root's drop in metres, counted
// positive downwards.
struct SampleCase {
    bool loop;
    float time;
    float pitch;
    float drop;
};

TEST(AnimationClipTest, SamplesInterpolateBetweenKeysAndWrapOrHold) {
    // Looping, 2.5 wraps to 0.5 and -0.5 wraps to 1.5, halfway back to the first key, so both give
    // 45 degrees. Without looping, times outside the keys take the nearest key.
    const SampleCase cases[] = {
        {true, 0, 0, 0},         {true, 0.5f, 45, 0.5f}, {true, 1, 90, 1},
        {true, 1.5f, 45, 0.5f},  {true, 2.5f, 45, 0.5f}, {true, -0.5f, 45, 0.5f},
        {false, 0.5f, 45, 0.5f}, {false, 1.5f, 90, 1},   {false, 5, 90, 1},
        {false, -1, 0, 0},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(std::string(c.loop ? "loop" : "one-shot") + " at " + std::to_string(c.time));
        Pose pose;
        Swing(c.loop).Sample(c.time, pose);
        ASSERT_EQ(pose.rotations.size(), static_cast<size_t>(kHumanBoneCount));
        EXPECT_LT(AngleBetween(pose.rotations[kHips], Pitch(c.pitch)), 0.05f);
        EXPECT_NEAR(pose.rootOffset.y, -c.drop, 1e-5f);
        EXPECT_EQ(pose.rotations[kHips + 1], Quaternion::identity());  // an unkeyed bone rests
    }
}

TEST(AnimationClipTest, BlendTakesTheShorterArc) {
    Pose from = Pose::Rest(1);
    Pose to = Pose::Rest(1);
    from.rotations[0] = Quaternion::Euler(0, 170, 0);
    to.rotations[0] = Quaternion::Euler(0, -170, 0);
    // 170 and -170 are 20 degrees apart by way of 180, so halfway is 180; averaging the plain
    // numbers would give 0.
    EXPECT_LT(AngleBetween(Pose::Blend(from, to, 0.5f).rotations[0], Quaternion::Euler(0, 180, 0)),
              0.05f);
    to.rotations[0] = Quaternion::Euler(0, 10, 0);
    // The shorter way from 170 to 10 is 160 degrees, and a quarter of it is 40, which leaves 130.
    EXPECT_LT(AngleBetween(Pose::Blend(from, to, 0.25f).rotations[0], Quaternion::Euler(0, 130, 0)),
              0.05f);
}

TEST(AnimationClipTest, EveryHumanoidClipMovesTheRigAndLoopsCloseSeamlessly) {
    for (const auto& [name, clip] : HumanoidClips::All()) {
        SCOPED_TRACE(name);
        // The largest turn away from rest of any bone over four moments of the clip; a clip
        // without real keys would stay near 0.
        float moved = 0;
        for (float share : {0.0f, 0.25f, 0.5f, 0.75f}) {
            Pose pose;
            clip->Sample(share * clip->length(), pose);
            for (const Quaternion& q : pose.rotations)
                moved = std::fmax(moved, AngleBetween(q, Quaternion::identity()));
        }
        EXPECT_GT(moved, 5.0f);
        // A one-shot may end in a different pose from its first, so only loops are compared end to
        // start.
        if (!clip->loop()) continue;
        Pose start, end;
        clip->Sample(0, start);
        // Just short of the end, because the full length would wrap round to 0 and compare the
        // start with itself.
        clip->Sample(clip->length() - 1e-4f, end);
        for (size_t i = 0; i < start.rotations.size(); ++i)
            EXPECT_LT(AngleBetween(start.rotations[i], end.rotations[i]), 0.5f);
    }
}

using RigTest = EngineTest;

TEST_F(RigTest, BuilderMakesTheNamedTreeAndBindFindsWhatIsThere) {
    GameObject& hero = GameObject::Create("hero");
    Rig& rig = RigBuilder::Build(hero);
    const RigDefinition& humanoid = RigDefinition::Humanoid();
    ASSERT_EQ(rig.boneCount(), kHumanBoneCount);
    EXPECT_EQ(rig.bone(HumanBone::Hand_R)->gameObject().Path(),
              "hero/Hips/Spine/Chest/UpperArm_R/LowerArm_R/Hand_R");
    // The soles rest on the rig's root.
    Transform* foot = rig.bone(HumanBone::Foot_L);
    const BoneShape& sole = rig.shape(static_cast<int>(HumanBone::Foot_L));
    // The foot is unrotated in a newly built rig, so the sole's offsets can be added straight to
    // its height.
    EXPECT_NEAR(foot->position().y + sole.center.y - sole.size.y / 2, 0, 1e-5f);
    EXPECT_EQ(rig.bone("Head"), rig.bone(HumanBone::Head));
    EXPECT_EQ(rig.bone("Tail"), nullptr);

    GameObject& partial = GameObject::Create("partial");
    // A tree made by hand that stops at the spine. Bind must accept it and leave the bones below
    // as null.
    partial.CreateChild("Hips").CreateChild("Spine");
    Rig& half = partial.AddComponent<Rig>();
    half.Bind(humanoid);
    EXPECT_NE(half.bone(HumanBone::Spine), nullptr);
    EXPECT_EQ(half.bone(HumanBone::Chest), nullptr);
    EXPECT_EQ(half.bone(HumanBone::Head), nullptr);
}

// A rig with an animator over two held poses of the hips: "Rest" (0 degrees) and "Bent"
// (90), "Go" fades to Bent and "Back" to Rest, each over half a second.
class AnimatorTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Transitions name states by the order they were added: Rest is 0 and Bent is 1.
        auto controller = std::make_shared<AnimatorController>(kHumanBoneCount);
        controller->AddState(Held("Rest", 0));
        controller->AddState(Held("Bent", 90));
        using Mode = AnimatorCondition::Mode;
        controller->AddTransition(0, 1, {{Mode::Trigger, "Go", 0}}, 0.5f);
        controller->AddTransition(1, 0, {{Mode::Trigger, "Back", 0}}, 0.5f);
        GameObject& o = GameObject::Create("figure");
        rig = &RigBuilder::Build(o);
        animator = &o.AddComponent<Animator>();
        animator->controller = controller;
    }

    // A state whose clip has a single key, so the hips keep the same pitch at every moment and any
    // change seen in them comes from a fade.
    static AnimatorState Held(const char* name, float pitch) {
        auto clip = std::make_shared<AnimationClip>(name, 1.0f, true, kHumanBoneCount);
        clip->Key(kHips, 0, {pitch, 0, 0});
        return {name, {{0, clip}}, "", 1, false};
    }

    [[nodiscard]] float HipsPitchError(float expected) const {
        return AngleBetween(rig->bone(HumanBone::Hips)->localRotation, Pitch(expected));
    }

    Rig* rig = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, CrossFadeWeightsRiseOverTheTransition) {
    animator->Advance(0.1f);
    animator->SetTrigger("Go");
    // Each pair is the time to advance and the weight reached afterwards. 0.125 s of a 0.5 s fade
    // adds 0.25; the last step overshoots the end and the weight stops at 1. The current state is
    // already the target while the fade runs.
    const std::pair<float, float> steps[] = {
        {0.125f, 0.25f}, {0.125f, 0.5f}, {0.125f, 0.75f}, {0.25f, 1}};
    for (auto [seconds, weight] : steps) {
        animator->Advance(seconds);
        SCOPED_TRACE(weight);
        EXPECT_EQ(animator->currentState(), "Bent");
        EXPECT_NEAR(animator->crossFadeWeight(), weight, 1e-5f);
        EXPECT_LT(HipsPitchError(90 * weight), 0.05f);
    }
}

TEST_F(AnimatorTest, AFadeCutShortFadesOnFromThePoseItReached) {
    animator->SetTrigger("Go");
    animator->Advance(0.25f);
    EXPECT_LT(HipsPitchError(45), 0.05f);
    animator->SetTrigger("Back");
    animator->Advance(0.25f);
    EXPECT_EQ(animator->currentState(), "Rest");
    // The second fade starts from the 45 degrees reached, not from the full 90, so half of it
    // leaves 22.5.
    EXPECT_LT(HipsPitchError(22.5f), 0.05f);
}

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsConsumed) {
    animator->SetTrigger("Go");
    animator->SetTrigger("Go");  // set twice, still one transition
    animator->Advance(kFrame);
    EXPECT_FALSE(animator->GetTrigger("Go"));
    animator->Advance(1);
    EXPECT_EQ(animator->currentState(), "Bent");
    // The clip is 1 s long and slightly more has passed, so the normalized time counts on past 1
    // instead of wrapping.
    EXPECT_GT(animator->normalizedTime(), 1);
    // "Go" means nothing in Bent: it waits, and fires once the animator is back in Rest.
    animator->SetTrigger("Go");
    animator->Advance(kFrame);
    EXPECT_TRUE(animator->GetTrigger("Go"));
    animator->SetTrigger("Back");
    // Only one transition is taken per Advance: this one reaches Rest, and the waiting "Go" fires
    // on the next, although the fade back to Rest has hardly begun.
    animator->Advance(kFrame);
    EXPECT_EQ(animator->currentState(), "Rest");
    animator->Advance(kFrame);
    EXPECT_EQ(animator->currentState(), "Bent");
    EXPECT_FALSE(animator->GetTrigger("Go"));
}

// The humanoid controller on a built rig, run through the engine's frames.
class HumanoidAnimatorTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& o = GameObject::Create("ninja");
        rig = &RigBuilder::Build(o);
        animator = &o.AddComponent<Animator>();
        animator->controller = HumanoidController::Shared();
        // Logs each event with the frame it was raised in. Adding 0.5 before the cast rounds to
        // the nearest frame, so a time a hair under a whole frame is not counted one too low.
        animator->onAnimationEvent.Add([this](const AnimationEvent& e) {
            events.push_back(e.name + "@" +
                             std::to_string(static_cast<int>(Time::time * 60 + 0.5)));
        });
        Frames(1);
    }

    Rig* rig = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> events;  // "name@frame"
};

TEST_F(HumanoidAnimatorTest, EachSwingRaisesOneHitAtItsHitTime) {
    for (int kind = 0; kind < HumanoidClips::kBowKind; ++kind) {
        for (int swing : {1, 2}) {
            std::string name = HumanoidClips::AttackName(kind, swing);
            SCOPED_TRACE(name);
            float hitTime = HumanoidClips::Get(name)->EventTime(HumanoidClips::kHitEvent);
            ASSERT_GT(hitTime, 0);
            animator->SetInteger("WeaponKind", kind);
            animator->SetTrigger(swing == 1 ? "Attack" : "Attack2");
            // The list grows through the whole test, so it is emptied for each swing to count that
            // swing's hits alone.
            events.clear();
            auto start = static_cast<int>(Time::frameCount);
            Frames(1);
            EXPECT_EQ(animator->currentState(), name);
            // Long enough for the swing to finish and the animator to return to Locomotion, so a
            // second hit would also be caught.
            Seconds(1.5f);
            ASSERT_EQ(events.size(), 1u);
            ASSERT_EQ(events[0].substr(0, 4), "Hit@");
            // Raised in the frame whose end first reaches the hit time.
            float end = static_cast<float>(std::stoi(events[0].substr(4)) - start) * kFrame;
            EXPECT_GE(end, hitTime - 1e-4f);
            EXPECT_LT(end - kFrame, hitTime + 1e-4f);
            EXPECT_EQ(animator->currentState(), "Locomotion");
        }
    }
}

// Parameters to set on a fresh animator, how long to run it, and the state it must then be in;
// name only labels a failure.
struct StateCase {
    const char* name;
    std::function<void(Animator&)> set;
    float seconds;
    const char* state;
};

TEST_F(HumanoidAnimatorTest, ParametersLeadToTheirStates) {
    const StateCase cases[] = {
        {"crouch", [](Animator& a) { a.SetBool("Crouch", true); }, 0.5f, "Crouch"},
        {"swim", [](Animator& a) { a.SetBool("Swim", true); }, 0.5f, "Swim"},
        {"climb", [](Animator& a) { a.SetBool("Climb", true); }, 0.5f, "Climb"},
        {"crawl", [](Animator& a) { a.SetBool("Crawl", true); }, 0.5f, "Crawl"},
        {"jump and land", [](Animator& a) { a.SetTrigger("Jump"); }, 0.3f, "Jump"},
        {"change", [](Animator& a) { a.SetTrigger("Change"); }, 0.3f, "Change"},
        {"hit, then back", [](Animator& a) { a.SetTrigger("Hit"); }, 1.0f, "Locomotion"},
        {"bow drawn and held",
         [](Animator& a) {
             a.SetBool("IsBowEquiped", true);
             a.SetBool("BowDraw", true);
         },
         1.0f, "Bow_Hold"},
        {"death outlasts a swim",
         [](Animator& a) {
             a.SetTrigger("Death");
             a.SetBool("Swim", true);
         },
         0.5f, "Death"},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the parameters are set: it replaces the animator, so nothing carries
        // over from the previous case.
        SetUp();
        c.set(*animator);
        Seconds(c.seconds);
        EXPECT_EQ(animator->currentState(), c.state);
    }
}

TEST_F(HumanoidAnimatorTest, LettingGoOfTheBowReleasesOnceAndDeathPlaysOnceWhateverFollows) {
    animator->SetBool("IsBowEquiped", true);
    animator->SetBool("BowDraw", true);
    Seconds(1);
    // The release must come from letting go: a second of drawing and holding before this must add
    // no event of its own, or the count below would be 2.
    animator->SetBool("BowDraw", false);
    Seconds(1);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(events.at(0).substr(0, 8), "Release@");
    EXPECT_EQ(animator->currentState(), "Bow");

    animator->SetTrigger("Death");
    Frames(1);
    float played = animator->normalizedTime();
    animator->SetTrigger("Death");
    animator->SetTrigger("Hit");
    Seconds(0.5f);
    EXPECT_EQ(animator->currentState(), "Death");
    EXPECT_GT(animator->normalizedTime(), played);  // not started again
}

TEST_F(HumanoidAnimatorTest, SpeedBlendsIdleIntoWalkAndRun) {
    // Between the thresholds the thigh swings between the neighbouring clips' swings.
    auto thighSwing = [this](float speed) {
        SetUp();
        animator->SetFloat("Speed", speed);
        float widest = 0;
        // 1.5 s of frames, from which only the widest angle is kept, since a single frame could
        // catch the leg in mid swing.
        for (int i = 0; i < 90; ++i) {
            Frames(1);
            widest = std::fmax(widest, AngleBetween(rig->bone(HumanBone::UpperLeg_L)->localRotation,
                                                    Quaternion::identity()));
        }
        return widest;
    };
    float idle = thighSwing(0);
    float slow = thighSwing(HumanoidController::kWalkSpeed / 2);
    float walk = thighSwing(HumanoidController::kWalkSpeed);
    float run = thighSwing(HumanoidController::kRunSpeed);
    EXPECT_LT(idle, 1);
    // Half the walking speed lies midway between idle and walk. Idle hardly moves the thigh, so
    // the blend swings about half as far as the walk.
    EXPECT_NEAR(slow, walk / 2, 2);
    EXPECT_GT(run, walk + 10);
}

}  // namespace
}  // namespace kage
