/*
 * Turns a rig definition into a jointed chain of rigid bodies and can lay that chain over a living
 * character's pose. Build makes the bones, then gives each one a collider, a body whose mass
 * follows its shape's volume, and a joint to its parent. CopyOf runs Build first and PoseLike
 * second, because the joints must take their frames from the rest pose before the bones are moved.
 * AtRest later reads the bodies that Build stored in bone order.
 */
#include "engine/physics/Ragdoll.h"

#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Rig.h"
#include "engine/render/RigBuilder.h"

namespace kage {
namespace {

// Limp: a ragdoll keeps little of its speed, so it settles instead of rocking, and it sleeps
// through the small shivers its joint limits keep up once it lies still.
constexpr float kBoneDrag = 0.05f;
// As a share of spin lost per second, 0.85 leaves a bone turning at 10 rad/s with about 1.5 rad/s
// one second later.
constexpr float kBoneAngularDrag = 0.85f;
constexpr float kBoneSleepThreshold = 1.0f;

struct Limits {
    std::string_view bone;
    float swing1, swing2, twist;  // degrees
};

// How far each humanoid bone may turn against its parent; others get kDefaultLimits.
constexpr Limits kLimits[] = {
    {"Spine", 25, 25, 15},      {"Chest", 20, 20, 15},      {"Neck", 35, 35, 30},
    {"Head", 35, 35, 35},       {"UpperArm_L", 85, 85, 45}, {"UpperArm_R", 85, 85, 45},
    {"LowerArm_L", 80, 15, 20}, {"LowerArm_R", 80, 15, 20}, {"Hand_L", 40, 40, 20},
    {"Hand_R", 40, 40, 20},     {"UpperLeg_L", 70, 35, 20}, {"UpperLeg_R", 70, 35, 20},
    {"LowerLeg_L", 75, 10, 5},  {"LowerLeg_R", 75, 10, 5},  {"Foot_L", 35, 20, 10},
    {"Foot_R", 35, 20, 10},
};
constexpr Limits kDefaultLimits = {"", 30, 30, 15};

// The match is exact, so "LowerArm_L" gets 80, 15 and 20 degrees while an unlisted name gets 30,
// 30 and 15. The reference points into constant tables and stays valid.
const Limits& LimitsOf(std::string_view bone) {
    for (const Limits& l : kLimits) {
        if (l.bone == bone) return l;
    }
    return kDefaultLimits;
}

// Serves only as a weight for sharing out the mass. Round shapes take their diameter from size.x,
// and a capsule's size.y includes both caps: 0.2 by 0.5 gives r = 0.1, a straight part of 0.3 and
// about 0.0136 in volume.
float Volume(const BoneShape& s) {
    constexpr float pi = std::numbers::pi_v<float>;
    float r = s.size.x / 2;
    if (s.kind == BoneShape::Kind::Box) return s.size.x * s.size.y * s.size.z;
    if (s.kind == BoneShape::Kind::Sphere) return 4.0f / 3.0f * pi * r * r * r;
    // A capsule no taller than its diameter counts as a sphere; without the clamp the cylinder
    // part would subtract volume.
    float straight = std::max(s.size.y - 2 * r, 0.0f);
    return pi * r * r * straight + 4.0f / 3.0f * pi * r * r * r;
}

void AddCollider(GameObject& bone, const BoneShape& s) {
    Collider* c = nullptr;
    if (s.kind == BoneShape::Kind::Box) {
        c = &bone.AddComponent<BoxCollider>();
        static_cast<BoxCollider*>(c)->size = s.size;
    } else if (s.kind == BoneShape::Kind::Sphere) {
        auto& sphere = bone.AddComponent<SphereCollider>();
        sphere.radius = s.size.x / 2;
        c = &sphere;
    } else {
        auto& capsule = bone.AddComponent<CapsuleCollider>();
        capsule.radius = s.size.x / 2;
        capsule.height = s.size.y;
        c = &capsule;
    }
    c->center = s.center;
}

}  // namespace

Ragdoll& Ragdoll::Build(GameObject& root, const RigDefinition& definition, float mass) {
    Rig& rig = RigBuilder::Build(root, definition);
    auto& ragdoll = root.AddComponent<Ragdoll>();
    // The bones wake once complete: joints read their settings and rest pose when enabled.
    std::vector<GameObject*> tops;
    // Switching off the parentless bones is enough, since the bones below them are then inactive
    // in the hierarchy too.
    for (int i = 0; i < rig.boneCount(); ++i) {
        if (definition.bones[static_cast<size_t>(i)].parent >= 0) continue;
        tops.push_back(&rig.bone(i)->gameObject());
        tops.back()->SetActive(false);
    }
    float total = 0;
    for (const BoneDefinition& b : definition.bones) total += Volume(b.shape);
    for (int i = 0; i < rig.boneCount(); ++i) {
        const BoneDefinition& b = definition.bones[static_cast<size_t>(i)];
        GameObject& bone = rig.bone(i)->gameObject();
        bone.layer = root.layer;
        AddCollider(bone, b.shape);
        auto& body = bone.AddComponent<Rigidbody>();
        // The shares add up to `mass`: with 70 kg, a bone holding a tenth of the total volume
        // weighs 7 kg.
        body.mass = mass * Volume(b.shape) / total;
        body.drag = kBoneDrag;
        body.angularDrag = kBoneAngularDrag;
        body.sleepThreshold = kBoneSleepThreshold;
        // Added for every bone, before the parentless ones are skipped, so an index here equals
        // the bone's index in the definition.
        ragdoll.bones_.emplace_back(body);
        if (b.parent < 0) continue;
        auto& joint = bone.AddComponent<ConeTwistJoint>();
        // Needs parents listed before their children, as the parent's body must already be stored.
        joint.connectedBody = ragdoll.bones_[static_cast<size_t>(b.parent)];
        // The twist axis runs from the bone's origin towards its shape's centre; a centred shape
        // has no such direction and uses straight down.
        joint.axis =
            b.shape.center.magnitude() > 0 ? b.shape.center.normalized() : Vector3{0, -1, 0};
        const Limits& limits = LimitsOf(b.name);
        joint.swingLimit1 = limits.swing1;
        joint.swingLimit2 = limits.swing2;
        joint.twistLimit = limits.twist;
    }
    for (GameObject* top : tops) top->SetActive(true);
    return ragdoll;
}

Ragdoll& Ragdoll::CopyOf(const GameObject& living, std::string name) {
    const Rig* rig = living.GetComponent<Rig>();
    GameObject& root = GameObject::Create(std::move(name));
    // Set before Build, which copies the root's layer to each bone.
    root.layer = living.layer;
    const Transform& from = living.transform();
    root.transform().localPosition = from.position();
    root.transform().localRotation = from.rotation();
    Ragdoll& ragdoll = Build(root, rig ? rig->definition() : RigDefinition::Humanoid());
    PoseLike(from, root.transform());
    return ragdoll;
}

void Ragdoll::PoseLike(const Transform& living, Transform& copy) {
    copy.SetRotation(living.rotation());
    copy.SetPosition(living.position());
    for (int i = 0; i < copy.childCount(); ++i) {
        Transform& child = copy.GetChild(i);
        if (const Transform* namesake = living.Find(child.gameObject().name))
            PoseLike(*namesake, child);
    }
}

// Only linear speed counts, so a bone spinning in place passes. Deleted bodies are skipped, and no
// bones at all means at rest.
bool Ragdoll::AtRest(float speed) const {
    for (const Ref<Rigidbody>& bone : bones_) {
        const Rigidbody* body = bone.get();
        if (body != nullptr && !body->IsSleeping() && body->velocity().magnitude() >= speed)
            return false;
    }
    return true;
}

}  // namespace kage
