/*
 * Turns a LevelData description into a tree of scene objects under one root. The two Build
 * overloads only choose where the root lives; Fill then switches the root off and passes it
 * through one helper after another. The helpers share nothing but that root: object positions are
 * local to it, and a later step finds earlier objects by name beneath it, so paths have to exist
 * before the characters that walk them. The root is returned inactive, and nothing here activates
 * it.
 */
#include "content/world/LevelBuilder.h"

#include <cmath>

#include "content/templates/FighterSettings.h"
#include "content/world/LevelScripting.h"
#include "content/world/LevelSky.h"
#include "content/world/Look.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshLink.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/scene/Templates.h"
#include "packages/character/AIController.h"
#include "packages/character/CharacterMotor.h"
#include "packages/waypoints/PathManager.h"
#include "packages/waypoints/WaypointMover.h"

namespace kage::content {
namespace {

// A ladder is a thin wall a climber faces; its navigation link starts this far in front.
constexpr float kLadderDepth = 0.2f;
constexpr float kLadderWidth = 0.8f;
constexpr float kLadderApproach = 0.6f;
constexpr float kRungSpacing = 0.35f;
constexpr Color kWaterColour{0.16f, 0.32f, 0.42f, 0.72f};
constexpr Color kLadderColour{0.45f, 0.33f, 0.2f, 1};
// Hand holds on a climbable box's upright faces: the player's cue that it can be climbed.
constexpr float kHoldSpacing = 0.6f;
constexpr Vector3 kHoldSize{0.16f, 0.08f, 0.06f};  // across, up, out of the face
constexpr Color kHoldColour{0.66f, 0.56f, 0.42f, 1};

// The position is local to the parent, so under a scaled parent, such as a box in AddHolds, it is
// multiplied by that scale.
GameObject& Child(GameObject& parent, const std::string& name, Vector3 position) {
    GameObject& o = parent.CreateChild(name);
    o.transform().localPosition = position;
    return o;
}

void AddGround(GameObject& level, const LevelGround& ground) {
    GameObject& o = Child(level, "ground", {});
    o.layer = LayerMask::NameToLayer("Ground");
    HeightField field = LevelBuilder::GroundField(ground);
    // The mesh has square cells along x; a ground longer in z is stretched to fit.
    GameObject& look = o.CreateChild("look");
    // A ground of 40 by 60 gets a 40 by 40 mesh stretched by 1.5 along z. Only this child is
    // scaled, because the field given to the collider was made with both sizes already.
    look.transform().localScale = {1, 1, ground.sizeZ / ground.sizeX};
    Paint(look, MeshPrimitives::HeightField(field.heights, field.resolution,
                                            ground.sizeX / static_cast<float>(field.resolution - 1)),
          ground.color);
    // The field is moved away here, so the mesh above must have read its heights first.
    o.AddComponent<TerrainCollider>().SetField(std::move(field));
}

// A vector given along a box's upright face (across it, up, out of it) in the box's own axes,
// for the face whose outward axis is x (`out` 0) or z (`out` 2).
Vector3 AlongFace(int out, float across, float up, float outward) {
    // For `out` 0 the face runs along z and points along x; for `out` 2 it runs along x and points
    // along z. Up is y in both.
    return out == 0 ? Vector3{outward, up, across} : Vector3{across, up, outward};
}

// Staggered rows of holds on the face of the unit box `box` (scaled to `size`) whose outward
// axis is `out`, on the side `side` (+1 or -1).
void AddHolds(GameObject& box, Vector3 size, int out, float side) {
    // On a face pointing along x the width is the box's z size, and the depth behind the face its
    // x size; on the other faces they swap.
    const float width = out == 0 ? size.z : size.x;
    const float depth = out == 0 ? size.x : size.z;
    if (width < kHoldSpacing) return;  // the narrow ends of a slab stay bare
    // Whole holds only: a face 2 wide and 2 high gets 2 / 0.6 = 3 columns and 3 rows. A box lower
    // than the spacing gets no rows and so no holds.
    const int columns = static_cast<int>(width / kHoldSpacing);
    const int rows = static_cast<int>(size.y / kHoldSpacing);
    const Vector3 hold = AlongFace(out, kHoldSize.x, kHoldSize.y, kHoldSize.z);
    for (int row = 0; row < rows; ++row) {
        // Even rows sit a quarter into their column and odd rows three quarters. With 3 columns
        // the first hold is at 0.25 / 3 = 0.08 of the width in row 0 and at 0.25 in row 1.
        const float stagger = row % 2 == 0 ? 0.25f : 0.75f;
        for (int column = 0; column < columns; ++column) {
            const float across = (static_cast<float>(column) + stagger) / static_cast<float>(columns);
            const float up = (static_cast<float>(row) + 0.5f) / static_cast<float>(rows);
            // Positions are in the unit box, from -0.5 to 0.5. Once the box's scale is applied,
            // the outward part becomes depth / 2 + 0.03, half a hold's thickness beyond the face,
            // so the hold's back touches the face.
            GameObject& o = Child(box, "hold",
                                  AlongFace(out, across - 0.5f, up - 0.5f,
                                            side * (0.5f + kHoldSize.z * 0.5f / depth)));
            // Dividing by the box's size cancels the scale inherited from it, so holds are equally
            // large on boxes of different sizes.
            o.transform().localScale = {hold.x / size.x, hold.y / size.y, hold.z / size.z};
            Paint(o, MeshPrimitives::Box(), kHoldColour);
        }
    }
}

void AddBoxes(GameObject& level, const std::vector<LevelBox>& boxes) {
    for (const LevelBox& b : boxes) {
        GameObject& o = Child(level, b.name, b.center);
        o.transform().localRotation = Quaternion::Euler(b.rotation.x, b.rotation.y, b.rotation.z);
        o.transform().localScale = b.size;  // a unit box collider and mesh, scaled to size
        o.AddComponent<BoxCollider>();
        Paint(o, MeshPrimitives::Box(), b.color).material()->emissive = b.glow;
        if (!b.climb) continue;
        o.tag = CharacterMotor::kClimbableTag;
        // These are the `out` axes AlongFace understands. With two sides each they give the four
        // upright faces; top and bottom stay bare.
        for (int out : {0, 2}) {
            for (float side : {-1.0f, 1.0f}) AddHolds(o, b.size, out, side);
        }
    }
}

void AddWater(GameObject& level, const std::vector<LevelWater>& water) {
    for (const LevelWater& w : water) {
        GameObject& o = Child(level, w.name, w.center);
        o.layer = LayerMask::NameToLayer("Water");
        BoxCollider& volume = o.AddComponent<BoxCollider>();
        // The size goes on the collider and not on the object's scale, so the surface child below
        // can be placed and scaled in plain level units.
        volume.size = w.size;
        volume.isTrigger = true;
        GameObject& surface = Child(o, "surface", {0, w.size.y * 0.5f, 0});
        surface.transform().localScale = {w.size.x, 1, w.size.z};
        Paint(surface, MeshPrimitives::Plane(), kWaterColour).castShadows = false;
    }
}

void AddRungs(GameObject& ladder, float height) {
    for (float side : {-1.0f, 1.0f}) {
        // The rails stand 0.36 either side of the middle, and a rung is 0.72 wide, so rungs reach
        // from rail centre to rail centre.
        GameObject& rail = Child(ladder, "rail", {side * kLadderWidth * 0.45f, 0, 0});
        rail.transform().localScale = {0.06f, height, 0.06f};
        Paint(rail, MeshPrimitives::Box(), kLadderColour);
    }
    // Heights count from the foot, while the ladder's origin is at half height. A ladder 3 high
    // gets 8 rungs, from 0.35 to 2.8, placed at local y -1.15 to 1.3.
    for (float y = kRungSpacing; y < height; y += kRungSpacing) {
        GameObject& rung = Child(ladder, "rung", {0, y - height * 0.5f, 0});
        rung.transform().localScale = {kLadderWidth * 0.9f, 0.05f, 0.05f};
        Paint(rung, MeshPrimitives::Box(), kLadderColour);
    }
}

void AddLadders(GameObject& level, const std::vector<LevelLadder>& ladders) {
    for (const LevelLadder& l : ladders) {
        const Quaternion facing = Quaternion::Euler(0, l.yaw, 0);
        // The origin is lifted to half height so that the collider, which is centred on it, covers
        // the ladder from foot to top.
        GameObject& o = Child(level, l.name, l.bottom + Vector3{0, l.height * 0.5f, 0});
        o.transform().localRotation = facing;
        o.tag = "Ladder";
        BoxCollider& rungs = o.AddComponent<BoxCollider>();
        rungs.size = {kLadderWidth, l.height, kLadderDepth};
        rungs.isTrigger = true;
        NavMeshLink& link = o.AddComponent<NavMeshLink>();
        // The link runs from the foot, on the climber's side, to the top and past the wall. For a
        // height of 3 it goes from (0, -1.5, -0.6) to (0, 1.5, 0.6), turned with the ladder's yaw.
        link.startPoint = {0, -l.height * 0.5f, -kLadderApproach};
        link.endPoint = {0, l.height * 0.5f, kLadderApproach};
        AddRungs(o, l.height);
    }
}

void AddPaths(GameObject& level, const std::vector<LevelPath>& paths) {
    for (const LevelPath& p : paths) {
        GameObject& o = Child(level, p.name, {});
        // Points become children in list order, named from "_0" up. The path object sits at the
        // level's origin, so their local positions are the level's coordinates.
        for (size_t i = 0; i < p.points.size(); ++i) {
            Child(o, p.name + "_" + std::to_string(i), p.points[i]);
        }
        o.AddComponent<PathManager>().loop = p.loop;
    }
}

void AddCharacters(GameObject& level, const std::vector<LevelCharacter>& characters) {
    for (const LevelCharacter& c : characters) {
        GameObject* o = Instantiate(c.templateName, c.position, Quaternion::Euler(0, c.yaw, 0),
                                    &level.transform());
        if (!o) continue;  // Instantiate has said which template is missing
        // The template's name gives way to the level's, which is the one other parts of the level
        // use to look the character up.
        o->name = c.name;
        if (auto* ai = o->GetComponent<AIController>()) FighterSettings::Apply(*ai, c.settings);
        if (c.path.empty()) continue;
        Transform* path = level.transform().Find(c.path);
        auto* mover = o->GetComponent<WaypointMover>();
        // Without such a path, a PathManager on it or a WaypointMover on the character, the
        // character is still built but is given no path.
        if (path && mover && path->gameObject().GetComponent<PathManager>()) {
            mover->SetPath(*path->gameObject().GetComponent<PathManager>());
        }
    }
}

void AddSounds(GameObject& level, const std::vector<LevelSound>& sounds) {
    for (const LevelSound& s : sounds) {
        AudioSource& source = Child(level, s.name, s.position).AddComponent<AudioSource>();
        source.clip = {s.clip, s.length};
        source.loop = s.loop;
        source.volume = s.volume;
        source.playOnAwake = true;
        source.spatialBlend = 1;
        source.maxDistance = s.maxDistance;
    }
}

}  // namespace

HeightField LevelBuilder::GroundField(const LevelGround& ground) {
    HeightField f = HeightField::Flat(ground.sizeX, ground.sizeZ, ground.resolution);
    for (int iz = 0; iz < f.resolution; ++iz) {
        for (int ix = 0; ix < f.resolution; ++ix) {
            const Vector3 p = f.Vertex(ix, iz);
            float h = ground.height;
            for (const LevelHill& hill : ground.hills) {
                // Distance from the hill's centre as a share of its radius: 0 at the centre, 1 at
                // the rim. A hill 2 high with radius 5 adds 2 at its centre, 1 at 2.5 away and
                // nothing from 5 on. Overlapping hills add up.
                const float d = std::hypot(p.x - hill.x, p.z - hill.z) / hill.radius;
                // A cosine bump: flat on top, flat where it meets the plain.
                if (d < 1) h += hill.height * 0.5f * (1 + std::cos(d * 3.14159265f));
            }
            f.Set(ix, iz, h);
        }
    }
    return f;
}

GameObject& LevelBuilder::Build(const LevelData& level, Transform* parent) {
    return Fill(parent ? parent->gameObject().CreateChild(level.name) : GameObject::Create(level.name),
                level);
}

GameObject& LevelBuilder::Build(const LevelData& level, Scene& scene) {
    return Fill(GameObject::Create(level.name, scene), level);
}

namespace {

// The sun and the sky of the place.
void AddLight(GameObject& root, const LevelLight& light) {
    root.AddComponent<LevelSky>().light = light;
    GameObject& sun = root.CreateChild("sun");
    sun.transform().localRotation = Quaternion::Euler(light.sunPitch, light.sunYaw, 0);
    auto& lamp = sun.AddComponent<Light>();
    lamp.color = light.sun;
    lamp.intensity = light.sunIntensity;
}

// The camera a cut scene is seen through: the main camera until the cut scene is over.
void AddCutSceneCamera(GameObject& root, const LevelCutScene& cut) {
    if (!cut.hasCamera) return;
    GameObject& eye = root.CreateChild("introCamera");
    eye.tag = "MainCamera";
    eye.transform().localPosition = cut.cameraPosition;
    // The rotation comes from the line between the two points, so the file must give a target that
    // differs from the camera's position.
    eye.transform().localRotation = Quaternion::LookRotation(cut.cameraTarget - cut.cameraPosition);
    eye.AddComponent<Camera>().farClipPlane = 200;
}

}  // namespace

GameObject& LevelBuilder::Fill(GameObject& root, const LevelData& level) {
    // Switched off before anything is added, so the level is complete by the time it is activated.
    root.SetActive(false);
    AddGround(root, level.ground);
    AddBoxes(root, level.boxes);
    AddWater(root, level.water);
    AddLadders(root, level.ladders);
    AddPaths(root, level.paths);
    AddCharacters(root, level.characters);
    AddSounds(root, level.sounds);
    AddLight(root, level.light);
    AddCutSceneCamera(root, level.cutScene);
    GameObject& spawn = Child(root, "spawnPoint", level.spawn);
    spawn.transform().localRotation = Quaternion::Euler(0, level.spawnYaw, 0);
    // Runs after the boxes, paths, characters and spawn point are in place under the root.
    LevelScripting::Build(root, level);
    root.AddComponent<NavMeshSurface>();
    return root;
}

}  // namespace kage::content
