/*
 * Checks the scripted parts of a level file: trigger volumes, doors with keys, flags, props,
 * hidden pieces and the cut scene. One sample level, kFortYard, feeds all the tests. The file
 * tests change one entry at a time and look at the result of LevelFile::Parse, while the fixture
 * builds the unchanged level and looks at the components and the references between them. The last
 * test turns the level on and moves a hero about to open the locked door.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/templates/FighterTemplates.h"
#include "content/world/LevelBuilder.h"
#include "content/world/LevelFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Rig.h"
#include "game/combat/EnemySpawner.h"
#include "game/combat/vActiveEnemyFromStealth.h"
#include "game/levels/DoorTrigger.h"
#include "game/levels/KeyScript.h"
#include "game/levels/LevelFlag.h"
#include "game/levels/LevelSecondTask.h"
#include "game/levels/LevelTask.h"
#include "game/levels/LockedDoor.h"
#include "game/levels/SoundRepeater.h"
#include "game/levels/TriggerScripting.h"
#include "game/levels/TyreRotation.h"
#include "packages/character/AIController.h"
#include "packages/waypoints/PathManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

using content::LevelBuilder;
using content::LevelFile;
using nlohmann::json;

// The pieces refer to each other by name, so renaming one means changing its references too: the
// tower stairs name the chest, the guard post names the guard, the grave names both roads and the
// door names its key. The key does not name its door, which leaves that side for the parser to
// fill in. Two volumes have no size, so the size may be left out.
const json kFortYard = json::parse(R"({
  "name": "fortYard",
  "ground": { "size": [30, 0, 30], "resolution": 11 },
  "boxes": [ { "name": "prisonTower", "center": [8, 2, 8], "size": [3, 4, 3] },
             { "name": "scrollChest", "center": [-8, 0.4, 8], "size": [1, 0.8, 0.6] } ],
  "characters": [ { "name": "sleepingGuard", "template": "banditSword", "position": [10, 0, -10] } ],
  "paths": [ { "name": "roadWest", "points": [[-12, 0, -12], [0, 0, -6]] },
             { "name": "roadEast", "points": [[-12, 0, -12], [6, 0, -10]] } ],
  "volumes": [
    { "name": "fortGate", "component": "LevelSecondTask", "center": [0, 1.5, -12], "size": [6, 3, 2] },
    { "name": "towerStairs", "component": "LevelTask", "center": [8, 1, 4],
      "fields": { "EnableAfterComplete": "scrollChest" } },
    { "name": "monkAtGate", "component": "TriggerScripting", "center": [-4, 1, -12] },
    { "name": "guardPost", "component": "vActiveEnemyFromStealth", "center": [10, 1.5, -10], "size": [6, 3, 6],
      "fields": { "characterAI": "sleepingGuard", "fieldOfView": 140, "maxDetectDistance": 9 } }
  ],
  "doors": [ { "name": "cellDoor", "center": [0, 1.5, 0], "size": [3, 3, 0.4], "locked": true, "key": "cellKey" } ],
  "keys": [ { "name": "cellKey", "position": [6, 0, -4] } ],
  "flags": [ { "name": "flagEast", "position": [12, 0, 0] } ],
  "props": [
    { "name": "cartWheel", "component": "TyreRotation", "position": [-10, 0.5, 0], "size": [0.2, 1, 1],
      "fields": { "rotationVector": [1, 0, 0], "speed": 2 } },
    { "name": "temple", "component": "SoundRepeater", "position": [0, 0, 0],
      "fields": { "delayTime": 4, "mainModeSound": { "clip": "mission_theme", "length": 32 },
                  "audioClips": [ { "clip": "wave_horn", "length": 2.5 } ] } },
    { "name": "oldGrave", "component": "EnemySpawner", "position": [-12, 0, -12],
      "fields": { "pathManagers": [ "roadWest", "roadEast" ] } }
  ],
  "hidden": [ "scrollChest" ],
  "level20": "prisonTower",
  "cutScene": { "objects": [ "monkAtGate" ], "mustWatch": true, "skipTime": 6 },
  "spawn": { "position": [0, 0, 10], "yaw": 180 }
})");

// kFortYard with `key` replaced by `value`, or a field added inside its first volume.
json With(const char* key, json value) {
    // Works on a copy, so one case cannot affect the next. The rest of the yard stays in place,
    // which lets a replaced volume still refer to scrollChest.
    json j = kFortYard;
    j[key] = std::move(value);
    return j;
}

TEST(LevelScriptingFileTest, BadScriptingIsNamedAndNothingLoads) {
    // Puts a single volume in place of the yard's four, so it is volumes[0] in the error.
    const auto volume = [](json v) { return With("volumes", json::array({std::move(v)})); };
    // The cases go from form to meaning: an unknown or missing component, a field the component
    // does not have, then a name that is not in the level or is there as the wrong kind.
    // prisonTower exists, for example, but is a box, so it is refused as a character. The cases
    // that replace the doors also take away the yard's locked door for cellKey. The door's own
    // mistake is still the one reported, and a door that is merely unlocked gives the error at
    // keys[0].door.
    const std::vector<std::pair<json, std::string>> cases = {
        {volume({{"name", "v"}, {"component", "LevelTrap"}}),
         "bad field volumes[0].component (unknown: LevelTrap)"},
        {volume({{"name", "v"}}), "bad field volumes[0].component (missing)"},
        {volume({{"name", "v"},
                 {"component", "LevelTask"},
                 {"fields", {{"enableAfter", "scrollChest"}}}}),
         "bad field volumes[0].fields.enableAfter (not a field of LevelTask)"},
        {volume({{"name", "v"},
                 {"component", "LevelTask"},
                 {"fields", {{"EnableAfterComplete", "treasure"}}}}),
         "bad field volumes[0].fields.EnableAfterComplete (treasure is not an object of this "
         "level)"},
        {volume({{"name", "v"},
                 {"component", "vActiveEnemyFromStealth"},
                 {"fields", {{"characterAI", "prisonTower"}}}}),
         "bad field volumes[0].fields.characterAI (prisonTower is not a character of this level)"},
        {volume({{"name", "v"},
                 {"component", "vActiveEnemyFromStealth"},
                 {"fields", {{"fieldOfView", 9.5}}}}),
         "bad field volumes[0].fields.fieldOfView (a whole number)"},
        {volume({{"name", "v"}, {"component", "LevelMyTask"}, {"fields", json::array()}}),
         "bad field volumes[0].fields (an object)"},
        {With("props", json::array({{{"name", "p"},
                                     {"component", "SoundRepeater"},
                                     {"fields", {{"audioClips", "alarm"}}}}})),
         "bad field props[0].fields.audioClips (a list of clips)"},
        {With("props", json::array({{{"name", "p"},
                                     {"component", "EnemySpawner"},
                                     {"fields", {{"pathManagers", "roadWest"}}}}})),
         "bad field props[0].fields.pathManagers (a list of names)"},
        {With("props", json::array({{{"name", "p"},
                                     {"component", "EnemySpawner"},
                                     {"fields", {{"pathManagers", {"roadWest", "riverPath"}}}}}})),
         "bad field props[0].fields.pathManagers (riverPath is not an object of this level)"},
        {With("doors", json::array({{{"name", "d"}, {"direction", "up"}}})),
         "bad field doors[0].direction (x, y or z)"},
        {With("doors",
              json::array({{{"name", "cellDoor"}, {"locked", true}, {"key", "brassKey"}}})),
         "bad field doors[0].key (brassKey is not a key of this level)"},
        {With("doors", json::array({{{"name", "cellDoor"}}})),
         "bad field keys[0].door (a locked door of this level)"},
        {With("hidden", json::array({"ghost"})),
         "bad field hidden (ghost is not an object of this level)"},
        {With("hidden", "scrollChest"), "bad field hidden (a list of names)"},
        {With("level20", "finalGate"),
         "bad field level20 (finalGate is not an object of this level)"},
        {With("cutScene", {{"objects", {"crane"}}}),
         "bad field cutScene.objects (crane is not an object of this level)"},
    };
    for (const auto& [j, error] : cases) {
        auto level = LevelFile::Parse(j);
        EXPECT_FALSE(level) << error;
        // The error is read only from a level that failed. A case that parses by mistake is noted
        // above, and the loop goes on to the others.
        if (!level) {
            EXPECT_EQ(level.error(), error);
        }
    }
}

// The link between a door and its key may be written on either side, and the parser has to end up
// with the same pair. The yard writes it on the door alone, yet the parsed key knows its door.
TEST(LevelScriptingFileTest, AKeyAndItsDoorNameEachOtherFromEitherSide) {
    auto level = LevelFile::Parse(kFortYard);
    ASSERT_TRUE(level) << level.error();
    EXPECT_EQ(level.value().keys[0].door, "cellDoor");
    EXPECT_TRUE(level.value().hasCutScene);
    EXPECT_TRUE(level.value().cutScene.mustWatch);
    EXPECT_EQ(level.value().cutScene.skipTime, 6);

    // Turns the link round: the door no longer names a key and the key names the door.
    json j = kFortYard;
    j["doors"][0].erase("key");
    j["keys"][0]["door"] = "cellDoor";
    EXPECT_TRUE(LevelFile::Parse(j));
    // Now both sides are written but disagree, since the door asks for cellKey while cellKey opens
    // flagEast. The error is put on the door and says what the key opens.
    j["doors"][0]["key"] = "cellKey";
    j["keys"][0]["door"] = "flagEast";
    auto crossed = LevelFile::Parse(j);
    ASSERT_FALSE(crossed);
    EXPECT_EQ(crossed.error(), "bad field doors[0].key (cellKey opens flagEast)");
}

// Parses and builds the yard anew for each test and leaves it inactive. A test that needs the
// level to run turns the root on itself.
class LevelScriptingBuildTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The yard's guard is made from the banditSword template, so the fighters are registered
        // before the level is built.
        content::RegisterFighterTemplates();
        auto level = LevelFile::Parse(kFortYard);
        // A fatal failure in SetUp keeps the test body from running, so no test gets to use a null
        // root.
        ASSERT_TRUE(level) << level.error();
        root = &LevelBuilder::Build(level.value());
    }
    // The name has to be a piece directly known to the root, because the result of Find is
    // dereferenced at once. Inactive pieces are found too, which the checks on hidden ones depend
    // on.
    [[nodiscard]] GameObject& Named(const char* name) const {
        return root->transform().Find(name)->gameObject();
    }
    GameObject* root = nullptr;
};

// The root stays inactive and no frame is run, so what is checked here was set up while the level
// was built and does not come from components running.
TEST_F(LevelScriptingBuildTest, EachKindGetsItsComponentAndItsReferences) {
    EXPECT_NE(Named("fortGate").GetComponent<LevelSecondTask>(), nullptr);
    EXPECT_TRUE(Named("fortGate").GetComponent<BoxCollider>()->isTrigger);
    EXPECT_EQ(Named("towerStairs").GetComponent<LevelTask>()->EnableAfterComplete.get(),
              &Named("scrollChest"));
    // For this volume the file gives just a name, a component and a centre. The figure with its
    // animator and rig comes from the builder.
    GameObject& monk = Named("monkAtGate");
    EXPECT_NE(monk.GetComponent<TriggerScripting>(), nullptr);
    EXPECT_NE(monk.GetComponent<Animator>(), nullptr) << "the figure that waves";
    EXPECT_NE(monk.GetComponent<Rig>(), nullptr);
    auto* stealth = Named("guardPost").GetComponent<vActiveEnemyFromStealth>();
    ASSERT_NE(stealth, nullptr);
    // The file gives the guard's object name, and the field receives that object's AIController.
    // This is why a name that belongs to a box is refused by the parser.
    EXPECT_EQ(stealth->characterAI.get(), Named("sleepingGuard").GetComponent<AIController>());
    EXPECT_EQ(stealth->fieldOfView, 140);
    EXPECT_EQ(stealth->maxDetectDistance, 9.0f);

    GameObject& door = Named("cellDoor");
    EXPECT_NE(door.GetComponent<DoorTrigger>(), nullptr);
    EXPECT_FALSE(door.GetComponent<LockedDoor>()->isUnlocked);
    // Compares addresses: the key refers to the door object itself, although only the door's entry
    // in the file spells out the link.
    EXPECT_EQ(Named("cellKey").GetComponent<KeyScript>()->Door.get(), &door);

    GameObject& flag = Named("flagEast");
    EXPECT_EQ(flag.tag, "Flag");
    EXPECT_NE(flag.GetComponent<LevelFlag>(), nullptr);
    // Asserted before the GetChild calls below, which pick children by fixed index. At the start
    // the enemy's mark is shown, while the taken mark and the beacon are off.
    ASSERT_EQ(flag.transform().childCount(), 4);
    EXPECT_FALSE(flag.transform().GetChild(LevelFlag::kTakenMark).gameObject().activeSelf());
    EXPECT_TRUE(flag.transform().GetChild(LevelFlag::kEnemyMark).gameObject().activeSelf());
    EXPECT_FALSE(flag.transform().GetChild(LevelFlag::kBeacon).gameObject().activeSelf());

    EXPECT_EQ(Named("cartWheel").GetComponent<TyreRotation>()->speed, 2.0f);
    auto* ambience = Named("temple").GetComponent<SoundRepeater>();
    EXPECT_EQ(ambience->delayTime, 4.0f);
    EXPECT_EQ(ambience->mainModeSound.name, "mission_theme");
    ASSERT_EQ(ambience->audioClips.size(), 1u);
    // The file names clips but no audio source, so the builder has to supply one and tie it to the
    // component.
    EXPECT_NE(ambience->audioSource.get(), nullptr);
    auto* grave = Named("oldGrave").GetComponent<EnemySpawner>();
    ASSERT_NE(grave, nullptr);
    // The size is checked first so that both indexes below are valid. The paths keep the order of
    // the file, roadWest before roadEast.
    ASSERT_EQ(grave->pathManagers.size(), 2u);
    EXPECT_EQ(grave->pathManagers[0].get(), Named("roadWest").GetComponent<PathManager>());
    EXPECT_EQ(grave->pathManagers[1].get(), Named("roadEast").GetComponent<PathManager>());

    EXPECT_FALSE(Named("scrollChest").activeSelf()) << "hidden until revealed";
    // The tower is not in the "hidden" list. Being named by level20 is enough to make it start
    // inactive.
    EXPECT_FALSE(Named("prisonTower").activeSelf()) << "level20 waits for the registry";
}

// Takes the hero to the door, to the key and back to the door. The first stop matters: without it,
// a door that opened for anyone would pass as well.
TEST_F(LevelScriptingBuildTest, TheKeyOpensItsDoorForTheHero) {
    root->SetActive(true);
    GameObject& hero = GameObject::Create("hero");
    hero.tag = "Player";
    hero.transform().localPosition = {0, 0, 2};
    // The capsule is the hero's only collider. With height 1.8 and its centre at 0.9 it reaches
    // from the hero's position up to 1.8, so the position is where the feet are.
    auto& capsule = hero.AddComponent<CapsuleCollider>();
    capsule.height = 1.8f;
    capsule.center = {0, 0.9f, 0};
    // Sixty frames beside the locked door give it time to move if it were going to.
    Frames(60);
    // The moving part is a transform of its own, and its local height tells how far the door has
    // opened: 0 is shut.
    Transform& body = *Named("cellDoor").GetComponent<DoorTrigger>()->doorBody;
    EXPECT_NEAR(body.localPosition.y, 0, 0.01f) << "locked";
    // This is the key's position in the yard. The hero is set down there without walking, and a
    // few frames are run for the key to be picked up.
    hero.transform().localPosition = {6, 0, -4};
    Frames(5);
    EXPECT_TRUE(Named("cellDoor").GetComponent<LockedDoor>()->isUnlocked);
    hero.transform().localPosition = {0, 0, 2};
    // Opening takes time, so this wait is much longer than the one at the key. The body ends 3 up,
    // which is the full height of the door in the yard.
    Frames(180);
    EXPECT_NEAR(body.localPosition.y, 3, 0.05f);
}

}  // namespace
}  // namespace kage::testing
