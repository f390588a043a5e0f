/*
 * Builds the interactive part of a level as children of its level object. It expects data that
 * LevelFile has checked, since component lookups are dereferenced untested. Build makes doors,
 * keys, banners, props and volumes in that order and switches objects off at the end. The order
 * matters because a key looks its door up by name under the level, and components are attached
 * with the level at hand. The named objects stay unscaled and carry triggers and behaviours, while
 * their children carry the meshes and the scale.
 */
#include "content/world/LevelScripting.h"

#include <array>
#include <vector>

#include "content/world/LevelComponents.h"
#include "content/world/Look.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshDoor.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshPrimitives.h"
#include "game/levels/DoorTrigger.h"
#include "game/levels/KeyScript.h"
#include "game/levels/LevelFlag.h"
#include "game/levels/LockedDoor.h"

namespace kage::content {
namespace {

using Shape = PropPiece::Shape;

constexpr Color kGold{0.93f, 0.74f, 0.26f, 1};
constexpr Color kClanRed{0.70f, 0.10f, 0.12f, 1};
constexpr Color kPoleWood{0.30f, 0.21f, 0.13f, 1};
constexpr Color kBeaconLight{0.98f, 0.82f, 0.30f, 0.35f};
constexpr Color kGlow{1.0f, 0.9f, 0.45f, 0.3f};
// A key floats this high, spinning, so it catches the eye.
constexpr float kKeyHeight = 0.8f;
constexpr Vector3 kKeyVolume{1, 1.6f, 1};
constexpr Vector3 kBannerVolume{1.6f, 3, 1.6f};

// The banner's marks in child order: taken (the hero's gold), the clan's red banner, the
// pole, the beacon over a banner still to take.
const std::array<PropPiece, 2> kTakenCloth = {
    {{"cloth", Shape::Box, {0.45f, 2.7f, 0}, {0.8f, 0.55f, 0.03f}, kGold},
     {"tassel", Shape::Box, {0.45f, 2.38f, 0}, {0.8f, 0.08f, 0.04f}, kClanRed}}};
// The crest reaches from 0.02 to 0.04 in z (0.03 with a depth of 0.02), clear of the cloth's face
// at 0.015, so it is not buried in the cloth.
const std::array<PropPiece, 2> kEnemyCloth = {
    {{"cloth", Shape::Box, {0.45f, 2.6f, 0}, {0.8f, 0.9f, 0.03f}, kClanRed},
     {"crest",
      Shape::Sphere,
      {0.45f, 2.65f, 0.03f},
      {0.3f, 0.3f, 0.02f},
      {0.1f, 0.08f, 0.08f, 1}}}};
const std::array<PropPiece, 2> kPole = {
    {{"pole", Shape::Cylinder, {0, 1.6f, 0}, {0.09f, 3.2f, 0.09f}, kPoleWood},
     {"finial", Shape::Sphere, {0, 3.25f, 0}, {0.16f, 0.16f, 0.16f}, kGold}}};
const std::array<PropPiece, 2> kBeacon = {
    {{"ring", Shape::Cylinder, {0, 0.03f, 0}, {2.2f, 0.04f, 2.2f}, kBeaconLight},
     {"pillar", Shape::Cylinder, {0, 3, 0}, {0.35f, 6, 0.35f}, kBeaconLight}}};
// One piece, so that hiding the key's renderer hides the whole key.
constexpr float kKeyRadius = 0.06f, kKeyLength = 0.45f;

GameObject& Child(GameObject& parent, const std::string& name, Vector3 at, float yaw = 0) {
    GameObject& o = parent.CreateChild(name);
    // Position and yaw are local to the parent, so whatever is built here moves along with the
    // level object.
    o.transform().localPosition = at;
    o.transform().localRotation = Quaternion::Euler(0, yaw, 0);
    return o;
}

BoxCollider& Trigger(GameObject& o, Vector3 size, Vector3 center = {}) {
    BoxCollider& box = o.AddComponent<BoxCollider>();
    // Size and centre are in the object's own space. A scale on the object would stretch the
    // trigger too, which is why scaled meshes go on children.
    box.size = size;
    box.center = center;
    box.isTrigger = true;
    return box;
}

void NoShadows(GameObject& o) {
    for (MeshRenderer* r : o.GetComponentsInChildren<MeshRenderer>(true)) r->castShadows = false;
}

// A volume stands on the floor of its box, so a figure on it stands on the ground.
void AddVolumes(GameObject& level, const std::vector<LevelVolume>& volumes) {
    for (const LevelVolume& v : volumes) {
        // A box centred at y 2 with a height of 4 puts the object at y 0; the trigger is then
        // raised by 2 and covers 0 to 4 again. Changing one of the two shifts without the other
        // moves the volume.
        GameObject& o = Child(level, v.name, v.center - Vector3{0, v.size.y * 0.5f, 0}, v.yaw);
        Trigger(o, v.size, {0, v.size.y * 0.5f, 0});
        LevelComponents::Find(v.component)->attach(o, {v.fields, level});
    }
}

// Every prop stands before any gets its component, so a prop may name one listed after it.
void AddProps(GameObject& level, const std::vector<LevelProp>& props) {
    std::vector<GameObject*> made;
    for (const LevelProp& p : props) {
        GameObject& o = Child(level, p.name, p.position);
        made.push_back(&o);
        // Replaces the yaw-only turn that Child has set with the full rotation.
        o.transform().localRotation = Quaternion::Euler(p.rotation.x, p.rotation.y, p.rotation.z);
        // A prop without a size gets neither a mesh nor a collider and is just a place for its
        // component.
        if (p.size.magnitude() > 0) {
            // The scale sits on this child, so that the prop's own space, where the component is
            // attached, is not stretched.
            GameObject& look = o.CreateChild("look");
            look.transform().localScale = p.size;
            look.AddComponent<BoxCollider>();
            Paint(look, MeshPrimitives::Box(), p.color);
        }
    }
    // `made` was filled in the order of `props`, so the same index gives the object and its data.
    for (size_t i = 0; i < props.size(); ++i)
        LevelComponents::Find(props[i].component)->attach(*made[i], {props[i].fields, level});
}

// The door object holds the volume, the lock, the sound and the doorway of the navigation
// mesh; its child `doorBody` slides.
void AddDoors(GameObject& level, const std::vector<LevelDoor>& doors) {
    for (const LevelDoor& d : doors) {
        GameObject& o = Child(level, d.name, d.center, d.yaw);
        // Half a unit wider on either side and `reach` deeper in front and behind: a door of 2 by
        // 3 by 0.2 with a reach of 1.5 gets a trigger of 3 by 3 by 3.2.
        Trigger(o, {d.size.x + 1, d.size.y, d.size.z + 2 * d.reach});
        GameObject& body = o.CreateChild("doorBody");
        body.transform().localScale = d.size;
        body.AddComponent<BoxCollider>();
        Paint(body, MeshPrimitives::Box(), d.color);
        o.AddComponent<NavMeshDoor>().size = d.size;  // the leaf's place, where agents pass
        auto& door = o.AddComponent<DoorTrigger>();
        door.doorBody = body.transform();
        // The number comes from Axis in the level reader and is cast unchecked, so the two have to
        // agree.
        door.direction = static_cast<DoorTrigger::OpenDirection>(d.direction);
        door.openDistance = d.openDistance;
        door.openSpeed = d.openSpeed;
        // What follows is for locked doors alone. The key is not set here; AddKeys ties it to the
        // door from the key's side.
        if (!d.locked) continue;
        auto& lock = o.AddComponent<LockedDoor>();
        lock.lockedSound = o.AddComponent<AudioSource>();
        lock.lockedSound->clip = {"door_locked", 0.7f};
    }
}

void AddKeys(GameObject& level, const std::vector<LevelKey>& keys) {
    for (const LevelKey& k : keys) {
        // The trigger is 1.6 high and centred 0.8 above the given position, so it reaches from
        // that position up to 1.6 and someone on the floor touches it.
        GameObject& o = Child(level, k.name, k.position + Vector3{0, kKeyHeight, 0});
        Trigger(o, kKeyVolume);
        Paint(o.CreateChild("look"), MeshPrimitives::Capsule(kKeyRadius, kKeyLength), kGold);
        GameObject& glow = o.CreateChild("glow");
        glow.transform().localScale = Vector3::one() * 0.7f;
        Paint(glow, MeshPrimitives::Sphere(), kGlow);
        NoShadows(glow);
        o.AddComponent<AudioSource>().clip = {"door_open", 1.3f};
        auto& key = o.AddComponent<KeyScript>();
        key.glow = glow;
        // Works because AddDoors has run before. If no child has that name, the key's door is left
        // unset.
        if (Transform* door = level.transform().Find(k.door)) key.Door = door->gameObject();
    }
}

void AddBanners(GameObject& level, const std::vector<LevelBanner>& banners) {
    for (const LevelBanner& b : banners) {
        GameObject& o = Child(level, b.name, b.position);
        o.tag = "Flag";
        Trigger(o, kBannerVolume, {0, kBannerVolume.y * 0.5f, 0});
        // The four children are made in the order given above the piece tables: taken, enemy,
        // pole, beacon. Keep it when adding a mark.
        GameObject& taken = o.CreateChild("takenBanner");
        AddPieces(taken, kTakenCloth);
        AddPieces(o.CreateChild("enemyBanner"), kEnemyCloth);
        AddPieces(o.CreateChild("pole"), kPole);
        GameObject& beacon = o.CreateChild("beacon");
        AddPieces(beacon, kBeacon);
        NoShadows(beacon);
        // A new banner shows the enemy cloth on its pole. The gold cloth and the beacon already
        // exist but start switched off.
        taken.SetActive(false);
        beacon.SetActive(false);
        auto& flag = o.AddComponent<LevelFlag>();
        flag.audioSource = o.AddComponent<AudioSource>();
        flag.audioSource->clip = {"flag_capture", 1.5f};
    }
}

void Hide(GameObject& level, const std::string& name) {
    // A name without a match under the level is passed over.
    if (Transform* t = level.transform().Find(name)) t->gameObject().SetActive(false);
}

}  // namespace

void LevelScripting::Build(GameObject& level, const LevelData& data) {
    AddDoors(level, data.doors);
    AddKeys(level, data.keys);
    AddBanners(level, data.banners);
    AddProps(level, data.props);
    AddVolumes(level, data.volumes);
    // Comes last, since a name can be found only once its object is built, and so that components
    // are attached before their objects are switched off.
    for (const std::string& name : data.hidden) Hide(level, name);
    if (!data.level20.empty()) Hide(level, data.level20);
}

}  // namespace kage::content
