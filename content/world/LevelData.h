#pragma once
// What a level file describes: the ground, the solid pieces, water, ladders, paths, the
// characters by template, sounds and the hero's spawn point, and the mission's scripting:
// trigger volumes and props with their component, doors, keys, capture banners, the cut
// scene's objects and the objects that start hidden. Read by LevelFile, built into scene
// objects by LevelBuilder; docs/levels.md is the format.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace kage::content {

struct LevelHill {
    float x = 0, z = 0;    // centre on the ground
    float radius = 5;      // where it has fallen to the base height
    float height = 1;      // at the centre; negative digs a hollow
};

struct LevelGround {
    float sizeX = 40, sizeZ = 40;
    int resolution = 41;   // samples a side
    float height = 0;      // base height
    std::vector<LevelHill> hills;
    Color color{0.36f, 0.42f, 0.27f, 1};
};

// A solid box: wall, step, ramp, rock, crate. Turned by yaw, then pitch, then roll (degrees).
struct LevelBox {
    std::string name;
    std::string kind;      // "wall", "ramp", "step", "prop": how it looks, not how it acts
    Vector3 center, size{1, 1, 1};
    Vector3 rotation;      // x pitch, y yaw, z roll
    Color color{0.55f, 0.5f, 0.44f, 1};
    bool climb = false;    // the hero may climb its upright faces
    Color glow{0, 0, 0, 1};  // light of its own (lanterns, candles); black: none
};

struct LevelWater {
    std::string name;
    Vector3 center, size{4, 1, 4};  // the volume a swimmer is in; its top is the surface
};

struct LevelLadder {
    std::string name;
    Vector3 bottom;        // foot of the ladder, on the ground in front of the wall
    float height = 3;
    float yaw = 0;         // the way a climber faces
};

struct LevelPath {
    std::string name;
    bool loop = false;
    std::vector<Vector3> points;
};

struct LevelCharacter {
    std::string name;
    std::string templateName;
    Vector3 position;
    float yaw = 0;
    std::string path;      // a path of this level to walk, if any
    nlohmann::json settings = nlohmann::json::object();  // template-specific tuning
};

struct LevelSound {
    std::string name;
    std::string clip;
    float length = 1;
    Vector3 position;
    bool loop = true;
    float volume = 1;
    float maxDistance = 25;
};

// A trigger box carrying one mission component (LevelComponents) with its fields. Objects
// named in the fields are objects of this level.
struct LevelVolume {
    std::string name;
    std::string component;
    Vector3 center, size{2, 2, 2};
    float yaw = 0;
    nlohmann::json fields = nlohmann::json::object();
};

// An object carrying one scene-prop component (LevelComponents): a light, a tyre, a statue
// that turns to the hero, a cut-scene piece. With a size it is also a solid painted box.
struct LevelProp {
    std::string name;
    std::string component;
    Vector3 position;
    Vector3 rotation;  // x pitch, y yaw, z roll
    Vector3 size;      // zero: no box
    Color color{0.55f, 0.5f, 0.44f, 1};
    nlohmann::json fields = nlohmann::json::object();
};

// A sliding door: the body (a solid box) and the volume round it where the hero opens it.
struct LevelDoor {
    std::string name;
    Vector3 center, size{3, 3, 0.4f};  // the body
    float yaw = 0;
    Color color{0.32f, 0.22f, 0.14f, 1};
    int direction = 1;  // local axis it slides along: 0 x, 1 y, 2 z
    float openDistance = 3, openSpeed = 2;
    float reach = 2;      // how far in front of and behind it the hero opens it
    bool locked = false;  // shut until its key is taken
    std::string key;      // the key that opens it, if locked
};

struct LevelKey {
    std::string name;
    Vector3 position;  // on the ground; the key floats above it
    std::string door;  // the locked door it opens
};

// A capture banner, tagged "Flag".
struct LevelBanner {
    std::string name;
    Vector3 position;
};

struct LevelCutScene {
    std::vector<std::string> objects;  // switched off when the cut scene is over
    bool mustWatch = false;
    int skipTime = 4;  // seconds before the play button shows
    // The cut scene's camera, "introCamera", when the file places one.
    bool hasCamera = false;
    Vector3 cameraPosition, cameraTarget;
};

// What the mission's level manager is given.
struct LevelMission {
    bool unlimited = false;  // no time limit: the clock counts up
    float time = 59;         // seconds of a timed mission
    bool useMinimap = false;
};

// How the place is lit: the sky, the ambient light and the sun.
struct LevelLight {
    Color skyTop{0.05f, 0.05f, 0.08f, 1};
    Color skyHorizon{0.42f, 0.23f, 0.21f, 1};
    Color ambient{0.30f, 0.27f, 0.32f, 1};
    Color sun{1.0f, 0.88f, 0.68f, 1};  // low evening sun
    float sunIntensity = 1;
    float sunPitch = 48, sunYaw = -35;  // degrees
    float fogStart = 30, fogEnd = 250;  // metres from the camera, towards the horizon colour
};

struct LevelData {
    std::string name;
    LevelGround ground;
    std::vector<LevelBox> boxes;
    std::vector<LevelWater> water;
    std::vector<LevelLadder> ladders;
    std::vector<LevelPath> paths;
    std::vector<LevelCharacter> characters;
    std::vector<LevelSound> sounds;
    std::vector<LevelVolume> volumes;
    std::vector<LevelProp> props;
    std::vector<LevelDoor> doors;
    std::vector<LevelKey> keys;
    std::vector<LevelBanner> banners;
    std::vector<std::string> hidden;  // objects that start switched off, revealed later
    std::string level20;              // the object the registry switches on near the end
    bool hasCutScene = false;
    LevelCutScene cutScene;
    LevelMission mission;
    LevelLight light;
    Vector3 spawn;
    float spawnYaw = 0;
};

}  // namespace kage::content
