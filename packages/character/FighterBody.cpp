/*
 * Builds a fighter's colliders in code. The capsule takes the given size, while the zone boxes
 * come from a fixed table and do not scale with it.
 */
#include "packages/character/FighterBody.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "packages/character/HitBox.h"

namespace kage {
namespace {

// Placed relative to the root. The boxes stack without gaps: legs 0 to 0.8, body 0.8 to 1.5, head
// 1.5 to 1.8.
struct ZoneBox {
    HitZone zone;
    Vector3 center;
    Vector3 size;
};

// Heights of the humanoid rig's head, chest and legs.
constexpr ZoneBox kZones[] = {
    {HitZone::Head, {0, 1.65f, 0}, {0.3f, 0.3f, 0.3f}},
    {HitZone::Body, {0, 1.15f, 0}, {0.5f, 0.7f, 0.35f}},
    {HitZone::Legs, {0, 0.4f, 0}, {0.45f, 0.8f, 0.35f}},
};

std::string ZoneName(HitZone zone) {
    std::string name = ToString(zone);
    // Relies on ToString giving a lower-case first letter: "head" becomes "HitBox_Head".
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return "HitBox_" + name;
}

}  // namespace

void AddFighterBody(GameObject& root, float radius, float height) {
    auto& capsule = root.AddComponent<CapsuleCollider>();
    capsule.radius = radius;
    capsule.height = height;
    capsule.center = {0, height * 0.5f, 0};
    for (const ZoneBox& z : kZones) {
        GameObject& o = root.CreateChild(ZoneName(z.zone));
        // Copied once, so the root needs its final layer before this call.
        o.layer = root.layer;
        o.transform().localPosition = z.center;
        auto& box = o.AddComponent<BoxCollider>();
        box.size = z.size;
        box.isTrigger = true;
        o.AddComponent<HitBox>().zone = z.zone;
    }
}

}  // namespace kage
