/*
 * Builds the humanoid animation clips in code and serves them by name. Each builder creates an
 * empty clip, adds bone angles with Track or PoseAt and body offsets with RootKey, and returns it
 * as a shared pointer to a const clip. Make gathers them in a map under their own names, which All
 * builds once and Get searches. Attack names are put together both in MakeSwing and in AttackName,
 * so the two must keep the same pattern.
 */
#include "engine/render/HumanoidClips.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/render/RigDefinition.h"

// Angles are degrees of Quaternion::Euler in each bone's own frame. A limb hangs along -y,
// so a negative x turn swings it forwards (a knee bends with a positive one, an elbow with
// a negative one); for the spine, neck and head a positive x leans forwards. A positive z
// turns the right arm outwards and the left arm inwards.
namespace kage {
namespace {

using B = HumanBone;
using ClipPtr = std::shared_ptr<const AnimationClip>;
using Library = std::map<std::string, ClipPtr, std::less<>>;

struct BoneKey {
    B bone;
    Vector3 angles;
};
using KeyPose = std::vector<BoneKey>;

// The enum value serves as the clip's bone index, which fits because NewClip gives every clip
// kHumanBoneCount bones.
int I(B bone) {
    return static_cast<int>(bone);
}

AnimationClip NewClip(std::string name, float length, bool loop) {
    return AnimationClip(std::move(name), length, loop, kHumanBoneCount);
}

// Keys of one bone at several times.
void Track(AnimationClip& clip, B bone, std::initializer_list<std::pair<float, Vector3>> keys) {
    for (const auto& [time, angles] : keys) clip.Key(I(bone), time, angles);
}

// Only the bones named in the pose get a key. A bone turned by an earlier pose and left out of
// this one is not brought back, so the caller has to key it separately.
void PoseAt(AnimationClip& clip, float time, const KeyPose& pose) {
    for (const BoneKey& k : pose) clip.Key(I(k.bone), time, k.angles);
}

// Arms a little away from the body, elbows soft: the base of the standing clips.
const KeyPose kStand = {{B::UpperArm_L, {0, 0, -6}},
                        {B::UpperArm_R, {0, 0, 6}},
                        {B::LowerArm_L, {-12, 0, 0}},
                        {B::LowerArm_R, {-12, 0, 0}}};
// Weapon raised in front, for the armed swings to start and end in.
const KeyPose kGuard = {{B::UpperArm_R, {-25, 0, 10}},
                        {B::LowerArm_R, {-50, 0, 0}},
                        {B::UpperArm_L, {-10, 0, -8}},
                        {B::LowerArm_L, {-30, 0, 0}},
                        {B::Spine, {5, 0, 0}}};

// The chest leans 2 degrees forwards while the head tilts 2 back, so the gaze stays level as the
// body breathes. The second keys stand at half the length, and no end key repeats the start
// because the clip loops.
ClipPtr Idle() {
    AnimationClip c = NewClip("Idle", 2.0f, true);
    PoseAt(c, 0, kStand);
    Track(c, B::Chest, {{0, {0, 0, 0}}, {1.0f, {2, 0, 0}}});
    Track(c, B::Head, {{0, {0, 0, 0}}, {1.0f, {-2, 3, 0}}});
    c.RootKey(0, {0, 0, 0}).RootKey(1.0f, {0, -0.01f, 0});
    return std::make_shared<AnimationClip>(std::move(c));
}

// A gait cycle: the left leg forwards at 0, the right at half the cycle.
struct Gait {
    // Length is in seconds and bob in the units of the root offset; the rest are degrees. Thigh,
    // arm and twist swing equally to both sides of the middle, kneePlant is the bend as the leg is
    // foremost, and kneeSwing the deeper bend while it is brought forwards again.
    float length, thigh, kneeSwing, kneePlant, arm, elbow, lean, bob, twist;
};

// Keys fall on quarters of the cycle, with the right leg running the left one's pattern half a
// cycle later. `drop` lowers the whole body and `crouch` is an extra thigh angle from which the
// knee, foot, spine and head corrections are derived; both are 0 for upright gaits.
ClipPtr Locomotion(std::string name, const Gait& g, float drop = 0, float crouch = 0) {
    AnimationClip c = NewClip(std::move(name), g.length, true);
    float q = g.length / 4;
    auto legs = [&](B thigh, B shin, B foot, float shift) {
        float t0 = shift, t1 = shift + q, t2 = shift + 2 * q, t3 = shift + 3 * q;
        // One subtraction is enough, as the latest time is five quarters. For Walk the right leg's
        // times 0.5, 0.75, 1.0 and 1.25 become 0.5, 0.75, 0 and 0.25, so its keys are not added in
        // time order. A time equal to the length must become 0, hence the >=.
        auto wrap = [&](float t) { return t >= g.length ? t - g.length : t; };
        Track(c, thigh,
              {{wrap(t0), {-g.thigh - crouch, 0, 0}}, {wrap(t2), {g.thigh - crouch, 0, 0}}});
        // Walk bends the knee 6, 9, 12 and then 55 degrees over the four quarters. The crouch
        // shares cancel along the leg: with crouch 55 the thigh gets -55, the shin +88 and the
        // foot -33, which sum to 0, so crouching does not tilt the sole.
        Track(c, shin,
              {{wrap(t0), {g.kneePlant + crouch * 1.6f, 0, 0}},
               {wrap(t1), {g.kneePlant * 1.5f + crouch * 1.6f, 0, 0}},
               {wrap(t2), {g.kneePlant * 2 + crouch * 1.6f, 0, 0}},
               {wrap(t3), {g.kneeSwing + crouch * 1.6f, 0, 0}}});
        Track(c, foot,
              {{wrap(t0), {-crouch * 0.6f + 10, 0, 0}}, {wrap(t2), {-crouch * 0.6f - 10, 0, 0}}});
    };
    legs(B::UpperLeg_L, B::LowerLeg_L, B::Foot_L, 0);
    legs(B::UpperLeg_R, B::LowerLeg_R, B::Foot_R, 2 * q);
    // Each arm swings against the leg of its own side: at 0 the left leg is forwards and the left
    // arm back.
    Track(c, B::UpperArm_L, {{0, {g.arm, 0, -6}}, {2 * q, {-g.arm, 0, -6}}});
    Track(c, B::UpperArm_R, {{0, {-g.arm, 0, 6}}, {2 * q, {g.arm, 0, 6}}});
    Track(c, B::LowerArm_L, {{0, {-g.elbow, 0, 0}}});
    Track(c, B::LowerArm_R, {{0, {-g.elbow, 0, 0}}});
    Track(c, B::Spine,
          {{0, {g.lean + crouch * 0.4f, g.twist, 0}},
           {2 * q, {g.lean + crouch * 0.4f, -g.twist, 0}}});
    // Turns the head back against the spine's lean to keep the eyes ahead; for Walk, 2 and -2
    // cancel out.
    Track(c, B::Head, {{0, {-g.lean - crouch * 0.3f, 0, 0}}});
    // The body is lowest when the legs are furthest apart, which happens twice in a cycle, and
    // highest in between. CrouchWalk moves between -0.33 and -0.31.
    c.RootKey(0, {0, -drop - g.bob, 0}).RootKey(q, {0, -drop + g.bob, 0});
    c.RootKey(2 * q, {0, -drop - g.bob, 0}).RootKey(3 * q, {0, -drop + g.bob, 0});
    return std::make_shared<AnimationClip>(std::move(c));
}

// Thighs forwards, knees deep, feet flat: the hips drop by about a third of a metre.
constexpr float kCrouchThigh = 55;
// CrouchIdle and CrouchWalk share this drop and the thigh angle, so changing between them keeps
// the hips at about the same height.
constexpr float kCrouchDrop = 0.32f;

ClipPtr CrouchIdle() {
    AnimationClip c = NewClip("Crouch", 2.0f, true);
    for (B thigh : {B::UpperLeg_L, B::UpperLeg_R}) Track(c, thigh, {{0, {-kCrouchThigh, 0, 0}}});
    for (B shin : {B::LowerLeg_L, B::LowerLeg_R}) Track(c, shin, {{0, {100, 0, 0}}});
    // Thigh -55, shin 100 and foot -45 sum to 0, which keeps the soles flat. The shin and foot
    // angles are written out, so they must be adjusted whenever kCrouchThigh changes.
    for (B foot : {B::Foot_L, B::Foot_R}) Track(c, foot, {{0, {-45, 0, 0}}});
    Track(c, B::Spine, {{0, {20, 0, 0}}, {1.0f, {22, 0, 0}}});
    Track(c, B::Chest, {{0, {10, 0, 0}}});
    Track(c, B::Head, {{0, {-25, 0, 0}}});
    Track(c, B::UpperArm_L, {{0, {-30, 0, -8}}});
    Track(c, B::UpperArm_R, {{0, {-30, 0, 8}}});
    Track(c, B::LowerArm_L, {{0, {-40, 0, 0}}});
    Track(c, B::LowerArm_R, {{0, {-40, 0, 0}}});
    c.RootKey(0, {0, -kCrouchDrop, 0}).RootKey(1.0f, {0, -kCrouchDrop - 0.01f, 0});
    return std::make_shared<AnimationClip>(std::move(c));
}

// The three poses name the same six bones, so no limb keeps an angle from the pose before. The
// gathering pose returns at the end as the landing. The root rises only to 0.04, so the height of
// the jump itself is not part of the clip.
ClipPtr Jump() {
    AnimationClip c = NewClip("Jump", 0.8f, false);
    const KeyPose gather = {{B::UpperLeg_L, {-25, 0, 0}},  {B::UpperLeg_R, {-25, 0, 0}},
                            {B::LowerLeg_L, {45, 0, 0}},   {B::LowerLeg_R, {45, 0, 0}},
                            {B::UpperArm_L, {20, 0, -10}}, {B::UpperArm_R, {20, 0, 10}}};
    const KeyPose push = {{B::UpperLeg_L, {0, 0, 0}},      {B::UpperLeg_R, {0, 0, 0}},
                          {B::LowerLeg_L, {5, 0, 0}},      {B::LowerLeg_R, {5, 0, 0}},
                          {B::UpperArm_L, {-140, 0, -10}}, {B::UpperArm_R, {-140, 0, 10}}};
    const KeyPose tuck = {{B::UpperLeg_L, {-60, 0, 0}},   {B::UpperLeg_R, {-45, 0, 0}},
                          {B::LowerLeg_L, {90, 0, 0}},    {B::LowerLeg_R, {70, 0, 0}},
                          {B::UpperArm_L, {-90, 0, -30}}, {B::UpperArm_R, {-90, 0, 30}}};
    PoseAt(c, 0, gather);
    PoseAt(c, 0.2f, push);
    PoseAt(c, 0.45f, tuck);
    PoseAt(c, 0.8f, gather);
    c.RootKey(0, {0, -0.12f, 0}).RootKey(0.2f, {0, 0.04f, 0}).RootKey(0.45f, {0, 0, 0});
    c.RootKey(0.8f, {0, -0.1f, 0});
    return std::make_shared<AnimationClip>(std::move(c));
}

// A swing: from guard, wind up, strike at `hit`, recover to guard by the end.
struct Swing {
    const char* kind;
    int number;
    // Times are in seconds from the start and must satisfy 0 < windup < hit < length, so that the
    // four poses come in order.
    float length, windup, hit;
    KeyPose back, strike;
};

// Sword 1 gets its start pose at 0, `back` at 0.2, `strike` at 0.32 and the start pose again at
// 0.7, under the name "Sword_Attack1".
ClipPtr MakeSwing(const Swing& s, const KeyPose& start) {
    AnimationClip c =
        NewClip(std::string(s.kind) + "_Attack" + std::to_string(s.number), s.length, false);
    PoseAt(c, 0, start);
    PoseAt(c, s.windup, s.back);
    PoseAt(c, s.hit, s.strike);
    PoseAt(c, s.length, start);
    // The event shares its time with the strike pose, so moving `hit` keeps the blow and its
    // effect together.
    c.AddEvent(HumanoidClips::kHitEvent, s.hit);
    return std::make_shared<AnimationClip>(std::move(c));
}

// The twelve swings. Right arm: x forwards/up (negative), z outwards (positive); spine y
// turns the shoulders (positive: to the left).
std::vector<Swing> Swings() {
    using K = KeyPose;
    // Each entry gives kind, number, length, windup, hit, then the wound-up and the striking pose.
    // The kind must be spelt as in kWeaponKinds, or the name from AttackName finds no clip. The
    // second unarmed swing mirrors the first: the other arm, with the z and spine signs reversed.
    return {
        {"Unarmed", 1, 0.5f, 0.12f, 0.22f,
         K{{B::UpperArm_R, {-30, 0, 20}}, {B::LowerArm_R, {-110, 0, 0}}, {B::Spine, {0, -20, 0}}},
         K{{B::UpperArm_R, {-85, 0, 5}}, {B::LowerArm_R, {-5, 0, 0}}, {B::Spine, {8, 25, 0}}}},
        {"Unarmed", 2, 0.55f, 0.15f, 0.27f,
         K{{B::UpperArm_L, {-30, 0, -20}}, {B::LowerArm_L, {-110, 0, 0}}, {B::Spine, {0, 20, 0}}},
         K{{B::UpperArm_L, {-85, 0, -5}}, {B::LowerArm_L, {-5, 0, 0}}, {B::Spine, {8, -25, 0}}}},
        {"Axe", 1, 0.9f, 0.3f, 0.48f,
         K{{B::UpperArm_R, {-165, 0, 10}}, {B::LowerArm_R, {-40, 0, 0}}, {B::Spine, {-12, 0, 0}}},
         K{{B::UpperArm_R, {-45, 0, 5}}, {B::LowerArm_R, {-10, 0, 0}}, {B::Spine, {18, 0, 0}}}},
        {"Axe", 2, 0.9f, 0.32f, 0.52f,
         K{{B::UpperArm_R, {-80, 0, 75}}, {B::LowerArm_R, {-30, 0, 0}}, {B::Spine, {0, -45, 0}}},
         K{{B::UpperArm_R, {-85, 0, -10}}, {B::LowerArm_R, {-10, 0, 0}}, {B::Spine, {5, 40, 0}}}},
        {"Club", 1, 0.8f, 0.28f, 0.42f,
         K{{B::UpperArm_R, {-150, 0, 25}}, {B::LowerArm_R, {-70, 0, 0}}, {B::Spine, {-10, -10, 0}}},
         K{{B::UpperArm_R, {-40, 0, 0}}, {B::LowerArm_R, {-15, 0, 0}}, {B::Spine, {15, 10, 0}}}},
        {"Club", 2, 0.8f, 0.25f, 0.45f,
         K{{B::UpperArm_R, {-70, 0, -30}}, {B::LowerArm_R, {-90, 0, 0}}, {B::Spine, {0, 35, 0}}},
         K{{B::UpperArm_R, {-80, 0, 70}}, {B::LowerArm_R, {-10, 0, 0}}, {B::Spine, {5, -35, 0}}}},
        {"Mace", 1, 0.9f, 0.3f, 0.47f,
         K{{B::UpperArm_R, {-140, 0, 60}}, {B::LowerArm_R, {-50, 0, 0}}, {B::Spine, {-5, -25, 0}}},
         K{{B::UpperArm_R, {-50, 0, -15}}, {B::LowerArm_R, {-10, 0, 0}}, {B::Spine, {15, 25, 0}}}},
        {"Mace", 2, 1.0f, 0.38f, 0.56f,
         K{{B::UpperArm_R, {-175, 0, 5}}, {B::LowerArm_R, {-60, 0, 0}}, {B::Spine, {-15, 0, 0}}},
         K{{B::UpperArm_R, {-35, 0, 5}}, {B::LowerArm_R, {-5, 0, 0}}, {B::Spine, {22, 0, 0}}}},
        {"Sword", 1, 0.7f, 0.2f, 0.32f,
         K{{B::UpperArm_R, {-90, 0, 80}}, {B::LowerArm_R, {-40, 0, 0}}, {B::Spine, {0, -40, 0}}},
         K{{B::UpperArm_R, {-90, 0, -20}}, {B::LowerArm_R, {-5, 0, 0}}, {B::Spine, {5, 40, 0}}}},
        {"Sword", 2, 0.7f, 0.22f, 0.36f,
         K{{B::UpperArm_R, {-30, 0, 15}}, {B::LowerArm_R, {-100, 0, 0}}, {B::Spine, {-5, -15, 0}}},
         K{{B::UpperArm_R, {-90, 0, 5}}, {B::LowerArm_R, {0, 0, 0}}, {B::Spine, {12, 15, 0}}}},
        {"Hammer", 1, 1.2f, 0.5f, 0.72f,
         K{{B::UpperArm_R, {-175, 0, 5}},
           {B::UpperArm_L, {-170, 0, -5}},
           {B::LowerArm_R, {-30, 0, 0}},
           {B::LowerArm_L, {-30, 0, 0}},
           {B::Spine, {-18, 0, 0}}},
         K{{B::UpperArm_R, {-40, 0, 0}},
           {B::UpperArm_L, {-40, 0, 0}},
           {B::LowerArm_R, {-5, 0, 0}},
           {B::LowerArm_L, {-5, 0, 0}},
           {B::Spine, {30, 0, 0}}}},
        {"Hammer", 2, 1.2f, 0.45f, 0.68f,
         K{{B::UpperArm_R, {-90, 0, 80}},
           {B::UpperArm_L, {-70, 0, 20}},
           {B::LowerArm_L, {-40, 0, 0}},
           {B::Spine, {0, -55, 0}}},
         K{{B::UpperArm_R, {-90, 0, -20}},
           {B::UpperArm_L, {-90, 0, -40}},
           {B::LowerArm_L, {-10, 0, 0}},
           {B::Spine, {5, 50, 0}}}},
    };
}

// The bow is in the left hand; the right hand draws the string to the chin.
const KeyPose kBowLow = {{B::UpperArm_L, {-20, 0, -5}},
                         {B::LowerArm_L, {-25, 0, 0}},
                         {B::UpperArm_R, {0, 0, 8}},
                         {B::LowerArm_R, {-15, 0, 0}}};
// The spine turns 50 degrees to bring the bow arm round and the head turns 45 back, leaving the
// face 5 degrees off the front. Bow_Draw ends in this pose, Bow_Hold keeps it and Bow_Release
// starts from it, so the three join without a jump.
const KeyPose kBowDrawn = {{B::UpperArm_L, {-90, 0, -5}},  {B::LowerArm_L, {0, 0, 0}},
                           {B::UpperArm_R, {-85, 0, -35}}, {B::LowerArm_R, {0, 0, 140}},
                           {B::Spine, {0, 50, 0}},         {B::Head, {0, -45, 0}}};

// The pose pointers are read only during the call; the clip receives the angles, so the poses need
// not outlive it.
ClipPtr BowClip(std::string name, float length, bool loop,
                std::initializer_list<std::pair<float, const KeyPose*>> poses) {
    AnimationClip c = NewClip(std::move(name), length, loop);
    for (const auto& [time, pose] : poses) PoseAt(c, time, *pose);
    return std::make_shared<AnimationClip>(std::move(c));
}

ClipPtr BowRelease() {
    const KeyPose open = {{B::UpperArm_R, {-80, 0, -10}},
                          {B::LowerArm_R, {0, 0, 60}},
                          {B::UpperArm_L, {-90, 0, -5}},
                          {B::Spine, {0, 45, 0}},
                          {B::Head, {0, -40, 0}}};
    AnimationClip c = NewClip("Bow_Release", 0.5f, false);
    PoseAt(c, 0, kBowDrawn);
    PoseAt(c, 0.1f, open);
    PoseAt(c, 0.5f, kBowLow);
    // kBowLow names neither spine nor head, so without these two keys nothing would undo the turn
    // of 45 and -40 degrees left from the `open` pose.
    Track(c, B::Spine, {{0.5f, {0, 0, 0}}});
    Track(c, B::Head, {{0.5f, {0, 0, 0}}});
    // The arrow leaves almost at once, well before the hand reaches its opened position at 0.1.
    c.AddEvent(HumanoidClips::kReleaseEvent, 0.02f);
    return std::make_shared<AnimationClip>(std::move(c));
}

ClipPtr HitReaction() {
    AnimationClip c = NewClip("Hit", 0.5f, false);
    PoseAt(c, 0, kStand);
    const KeyPose recoil = {{B::Spine, {-18, 8, 0}},
                            {B::Chest, {-10, 0, 0}},
                            {B::Head, {-25, -10, 0}},
                            {B::UpperArm_L, {-20, 0, -35}},
                            {B::UpperArm_R, {-20, 0, 35}}};
    PoseAt(c, 0.1f, recoil);
    PoseAt(c, 0.5f, kStand);
    // kStand covers only the arms, so spine, chest and head need their own upright keys at both
    // ends around the recoil. The blow takes 0.1 seconds to land and 0.4 to recover from.
    for (B b : {B::Spine, B::Chest, B::Head}) Track(c, b, {{0, {0, 0, 0}}, {0.5f, {0, 0, 0}}});
    c.RootKey(0, {0, 0, 0}).RootKey(0.1f, {0, -0.04f, -0.06f}).RootKey(0.5f, {0, 0, 0});
    return std::make_shared<AnimationClip>(std::move(c));
}

// On hands and knees, dragging forwards: the hips turned face down, limbs hanging again.
ClipPtr Crawl() {
    AnimationClip c = NewClip("Crawl", 1.6f, true);
    // With the hips pitched by 75, a limb turned by -75 hangs straight down, so the swing between
    // -60 and -85 passes through the vertical. The head's -55 leaves it 20 degrees from upright,
    // looking ahead. Arms and legs move in diagonal pairs: the left thigh and the right arm are
    // both at -85 at time 0.
    Track(c, B::Hips, {{0, {75, 0, 0}}});
    Track(c, B::Head, {{0, {-55, 0, 0}}});
    Track(c, B::UpperLeg_L, {{0, {-85, 0, 0}}, {0.8f, {-60, 0, 0}}});
    Track(c, B::UpperLeg_R, {{0, {-60, 0, 0}}, {0.8f, {-85, 0, 0}}});
    for (B shin : {B::LowerLeg_L, B::LowerLeg_R}) Track(c, shin, {{0, {85, 0, 0}}});
    Track(c, B::UpperArm_L, {{0, {-60, 0, 0}}, {0.8f, {-85, 0, 0}}});
    Track(c, B::UpperArm_R, {{0, {-85, 0, 0}}, {0.8f, {-60, 0, 0}}});
    // The body rises by 0.02 between reaches, twice in a cycle, once for each diagonal pair.
    c.RootKey(0, {0, -0.55f, 0}).RootKey(0.4f, {0, -0.53f, 0}).RootKey(0.8f, {0, -0.55f, 0});
    c.RootKey(1.2f, {0, -0.53f, 0});
    return std::make_shared<AnimationClip>(std::move(c));
}

// Falls backwards onto the back and stays there: the knees give, the fighter sits down hard
// and tips over, the feet never going under the ground.
ClipPtr Death() {
    AnimationClip c = NewClip("Death", 1.2f, false);
    PoseAt(c, 0, kStand);
    // Hip, thigh and shin angles have to be changed together. At 0.55 the left leg sums to -35 -
    // 70 + 100 = -5, so the shin is nearly upright while the body sits; at 0.8 it is -88 - 10 + 20
    // = -78, lying almost flat.
    Track(c, B::Hips,
          {{0, {0, 0, 0}}, {0.3f, {-10, 0, 0}}, {0.55f, {-35, 0, 0}}, {0.8f, {-88, 0, 0}}});
    Track(c, B::UpperLeg_L,
          {{0, {0, 0, 0}}, {0.3f, {-40, 0, 0}}, {0.55f, {-70, 0, 0}}, {0.8f, {-10, 0, -8}}});
    Track(c, B::UpperLeg_R,
          {{0, {0, 0, 0}}, {0.3f, {-35, 0, 0}}, {0.55f, {-65, 0, 0}}, {0.8f, {-12, 0, 10}}});
    Track(c, B::LowerLeg_L,
          {{0, {0, 0, 0}}, {0.3f, {60, 0, 0}}, {0.55f, {100, 0, 0}}, {0.8f, {20, 0, 0}}});
    Track(c, B::LowerLeg_R,
          {{0, {0, 0, 0}}, {0.3f, {60, 0, 0}}, {0.55f, {95, 0, 0}}, {0.8f, {25, 0, 0}}});
    Track(c, B::UpperArm_L, {{0.3f, {-60, 0, -30}}, {0.8f, {-10, 0, -70}}});
    Track(c, B::UpperArm_R, {{0.3f, {-60, 0, 30}}, {0.8f, {-10, 0, 75}}});
    // The head is the only bone keyed after 0.8: it rolls to the side once the body is down.
    Track(c, B::Head, {{0, {0, 0, 0}}, {0.8f, {-10, 20, 0}}, {1.2f, {0, 35, 0}}});
    c.RootKey(0, {0, 0, 0}).RootKey(0.3f, {0, -0.15f, 0}).RootKey(0.55f, {0, -0.45f, -0.1f});
    c.RootKey(0.8f, {0, -0.86f, -0.35f});
    return std::make_shared<AnimationClip>(std::move(c));
}

// Face down at the surface: alternate overarm strokes and a flutter kick. A swimmer's soles
// are 1.2 m under the surface (the hero's motor), so the hips rise to just under it.
ClipPtr Swim() {
    AnimationClip c = NewClip("Swim", 1.4f, true);
    Track(c, B::Hips, {{0, {80, 0, 0}}});
    Track(c, B::Head, {{0, {-50, 0, 0}}});
    // The arms are half a cycle apart, one stretched ahead at -170 while the other is back at -20,
    // and the spine rolls from side to side in the same rhythm.
    Track(c, B::UpperArm_L, {{0, {-170, 0, 0}}, {0.7f, {-20, 0, -15}}});
    Track(c, B::UpperArm_R, {{0, {-20, 0, 15}}, {0.7f, {-170, 0, 0}}});
    Track(c, B::UpperLeg_L, {{0, {-12, 0, 0}}, {0.35f, {12, 0, 0}}});
    Track(c, B::UpperLeg_R, {{0, {12, 0, 0}}, {0.35f, {-12, 0, 0}}});
    Track(c, B::Spine, {{0, {0, 10, 0}}, {0.7f, {0, -10, 0}}});
    // A single key holds the height steady; the motion comes from the limbs alone.
    c.RootKey(0, {0, 0.12f, 0});
    return std::make_shared<AnimationClip>(std::move(c));
}

// Up a ladder: opposite hand and foot reach together.
ClipPtr Climb() {
    // At 0 the left arm is high with its elbow nearly straight while the right thigh is raised and
    // its knee bent; at 0.5 the sides swap. There are no root keys, so the clip does not move the
    // body up the ladder.
    AnimationClip c = NewClip("Climb", 1.0f, true);
    Track(c, B::UpperArm_L, {{0, {-160, 0, 0}}, {0.5f, {-115, 0, 0}}});
    Track(c, B::UpperArm_R, {{0, {-115, 0, 0}}, {0.5f, {-160, 0, 0}}});
    Track(c, B::LowerArm_L, {{0, {-20, 0, 0}}, {0.5f, {-70, 0, 0}}});
    Track(c, B::LowerArm_R, {{0, {-70, 0, 0}}, {0.5f, {-20, 0, 0}}});
    Track(c, B::UpperLeg_L, {{0, {-20, 0, 0}}, {0.5f, {-65, 0, 0}}});
    Track(c, B::UpperLeg_R, {{0, {-65, 0, 0}}, {0.5f, {-20, 0, 0}}});
    Track(c, B::LowerLeg_L, {{0, {30, 0, 0}}, {0.5f, {95, 0, 0}}});
    Track(c, B::LowerLeg_R, {{0, {95, 0, 0}}, {0.5f, {30, 0, 0}}});
    Track(c, B::Head, {{0, {-15, 0, 0}}});
    return std::make_shared<AnimationClip>(std::move(c));
}

// In the saddle: knees forward and apart round the horse's barrel, hands low on the reins, a
// gentle rocking; the hips drop from standing height onto the saddle.
ClipPtr Ride() {
    AnimationClip c = NewClip("Ride", 1.0f, true);
    // Opposite z signs spread the knees 28 degrees to each side. Thigh -65 and shin 85 leave the
    // lower legs 20 degrees back from the vertical.
    Track(c, B::UpperLeg_L, {{0, {-65, 0, -28}}});
    Track(c, B::UpperLeg_R, {{0, {-65, 0, 28}}});
    for (B shin : {B::LowerLeg_L, B::LowerLeg_R}) Track(c, shin, {{0, {85, 0, 0}}});
    Track(c, B::Spine, {{0, {8, 0, 0}}, {0.5f, {12, 0, 0}}});
    Track(c, B::UpperArm_L, {{0, {-35, 0, -6}}});
    Track(c, B::UpperArm_R, {{0, {-35, 0, 6}}});
    Track(c, B::LowerArm_L, {{0, {-55, 0, 0}}});
    Track(c, B::LowerArm_R, {{0, {-55, 0, 0}}});
    c.RootKey(0, {0, -0.55f, 0}).RootKey(0.5f, {0, -0.52f, 0});
    return std::make_shared<AnimationClip>(std::move(c));
}

// The state change a level script asks for: a raised, waving right arm.
ClipPtr Change() {
    AnimationClip c = NewClip("Change", 1.2f, false);
    PoseAt(c, 0, kStand);
    // Two equal keys hold the upper arm up from 0.25 to 0.95 while the forearm waves between 25
    // and -20. The closing kStand names both bones, so the arm comes down again by 1.2.
    Track(c, B::UpperArm_R, {{0.25f, {0, 0, 155}}, {0.95f, {0, 0, 155}}});
    Track(c, B::LowerArm_R,
          {{0.25f, {0, 0, 25}}, {0.45f, {0, 0, -20}}, {0.65f, {0, 0, 25}}, {0.85f, {0, 0, -20}}});
    PoseAt(c, 1.2f, kStand);
    return std::make_shared<AnimationClip>(std::move(c));
}

Library Make() {
    Library lib;
    // The name is read from the clip before the map takes the pointer, as std::move alone does not
    // empty it. emplace keeps the first entry, so a second clip with the same name would be
    // dropped silently.
    auto add = [&lib](ClipPtr clip) { lib.emplace(clip->name(), std::move(clip)); };
    add(Idle());
    add(Locomotion("Walk", {1.0f, 24, 55, 6, 18, 15, 2, 0.015f, 4}));
    add(Locomotion("Run", {0.66f, 40, 95, 12, 38, 75, 10, 0.04f, 8}));
    add(CrouchIdle());
    add(Locomotion("CrouchWalk", {1.2f, 18, 30, 4, 10, 40, 0, 0.01f, 3}, kCrouchDrop,
                   kCrouchThigh));
    add(Jump());
    // Bare-handed swings start and end with lowered arms, all others in guard. The string_view
    // makes this a comparison of characters, not of pointers.
    for (const Swing& s : Swings())
        add(MakeSwing(s, s.kind == std::string_view("Unarmed") ? kStand : kGuard));
    add(BowClip("Bow_Idle", 2.0f, true, {{0, &kBowLow}}));
    add(BowClip("Bow_Draw", 0.6f, false, {{0, &kBowLow}, {0.6f, &kBowDrawn}}));
    add(BowClip("Bow_Hold", 1.5f, true, {{0, &kBowDrawn}}));
    add(BowRelease());
    add(HitReaction());
    add(Crawl());
    add(Death());
    add(Swim());
    add(Climb());
    add(Ride());
    add(Change());
    return lib;
}

}  // namespace

// Built on the first call and unchanged afterwards, so the reference stays valid until the
// program's static objects are destroyed.
const Library& HumanoidClips::All() {
    static const Library library = Make();
    return library;
}

// Searches with the string_view directly, thanks to the map's std::less<>. An unknown or empty
// name gives nullptr, so callers must check the result.
ClipPtr HumanoidClips::Get(std::string_view name) {
    auto it = All().find(name);
    return it == All().end() ? nullptr : it->second;
}

// Kinds from kBowKind upwards have no swings and give an empty name, for which Get returns
// nullptr. The swing number is not checked: 3 yields a well-formed name that no clip has.
std::string HumanoidClips::AttackName(int weaponKind, int swing) {
    if (weaponKind < 0 || weaponKind >= kBowKind) return {};
    return std::string(kWeaponKinds[weaponKind]) + "_Attack" + std::to_string(swing);
}

}  // namespace kage
