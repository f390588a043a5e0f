/*
 * Checks the shipped level files, one run of MissionLevelTest per level name. Raw reads a file as
 * plain JSON, to compare what is written with the table of rules, while BuildLevel takes the same
 * file through LevelFile and LevelBuilder, to test the finished place. Doors are held open before
 * the level is turned on, and walks are then tried from the spawn point to the fighters and goals.
 * A picture run for designers is skipped unless it is asked for, and a last test looks across the
 * whole campaign.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "content/templates/FighterTemplates.h"
#include "content/templates/HorseTemplate.h"
#include "content/world/LevelBuilder.h"
#include "content/world/LevelFile.h"
#include "content/world/Look.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshDoor.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/levels/DoorTrigger.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldRenderer.h"
#include "packages/character/AIController.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

using content::LevelBuilder;
using content::LevelFile;
using nlohmann::json;

constexpr int kMissions = 20;

// Turns an index from 0 into a file name numbered from 1 with two digits: 0 gives Mission01, 9
// gives Mission10 and 19 gives Mission20.
std::string FileName(int index) {
    const std::string number = std::to_string(index + 1);
    return "Mission" + std::string(number.size() < 2 ? "0" : "") + number;
}

// The second campaign's ten places and team battle's field, checked as the campaign's are.
std::vector<std::string> EliminationLevelNames() {
    std::vector<std::string> names;
    // Gives StoryTwo01 to StoryTwo10; with the team battle that makes eleven names.
    for (int i = 1; i <= 10; ++i) names.push_back("StoryTwo" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    names.push_back("TeamBattle");
    return names;
}

// Goes round LevelFile on purpose, so the tests see what the file says and not what the parser
// fills in. A file that cannot be opened makes json::parse throw, which fails the test.
json Raw(const std::string& fileName) {
    std::ifstream in(Resources::ContentRoot() / "levels" / (fileName + ".json"));
    return json::parse(in);
}

std::string Text(Vector3 v) { return json{v.x, v.y, v.z}.dump(); }

// Needs a list of at least three numbers: indexing constant JSON does not check the range, and a
// value that is no number throws.
Vector3 At(const json& triple) { return {triple[0].get<float>(), triple[1].get<float>(), triple[2].get<float>()}; }

// What a mission's rules ask of its place: the trigger components it holds (a component
// twice is listed twice), how many banners, and whether a locked gate needs a key.
struct Rules {
    // A multiset, so that two triggers of the same component are two entries and the comparison
    // notices if one is gone.
    std::multiset<std::string> volumes;
    size_t flags = 0;
    bool lockedGate = false;
};

// The table is written by mission index but looked up by level name, because the name is the
// test's parameter. Both maps are static and are filled on the first call.
const std::map<std::string, Rules>& RulesByName() {
    // Index 3, for instance, is Mission04: three volumes, three flags and no locked gate. Missions
    // without a row, such as index 7, are held to the empty rules, so a volume or flag added to
    // one of them needs a row here.
    static const std::map<int, Rules> byIndex = {
        {0, {{"NinjaUIControl", "TutorialTrigger", "TutorialTrigger"}}},
        {1, {{"LevelSecondTask", "NinjaUIControl", "TutorialTrigger", "TutorialTrigger"}}},
        {2, {{"NinjaUIControl"}}},
        {3, {{"LevelTask", "NinjaUIControl", "TutorialTrigger"}, 3}},
        {4, {{"NinjaUIControl"}}},
        {5, {{"NinjaUIControl"}}},
        {6, {{"LevelSecondTask"}, 0, true}},
        {9, {{"DontTouchThisObject"}}},
        {12, {{"LevelSecondTask"}}},
        {14, {{"LevelMyTask"}, 0, true}},
        {15, {{"DontTouchThisObject"}}},
        {16, {{"LevelSecondTask"}}},
        {17, {{"LevelSecondTask"}}},
        {18, {{"LevelMyTask"}}},
        {19, {{"LevelTask", "NinjaUIControl"}, 11}},
    };
    // Built after byIndex, which it reads. That order has to stay.
    static const std::map<std::string, Rules> rules = [] {
        std::map<std::string, Rules> named;
        for (const auto& [index, rule] : byIndex) named[FileName(index)] = rule;
        return named;
    }();
    return rules;
}

// Every name the level's objects carry, so a reference to one can be checked.
std::set<std::string> Names(const json& level) {
    std::set<std::string> names;
    for (const char* list : {"boxes", "water", "ladders", "paths", "characters", "volumes", "doors", "keys", "flags"}) {
        // A list the level does not have counts as empty, but an entry without a name throws and
        // fails the test.
        for (const json& entry : level.value(list, json::array())) names.insert(entry.at("name").get<std::string>());
    }
    return names;
}

// Takes a level's file name as its parameter. The horse template is registered beside the
// fighters, so that both are known before a level is built.
class MissionLevelTest : public EngineTest, public ::testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterFighterTemplates();
        content::RegisterHorseTemplate();
    }

    GameObject& BuildLevel() {
        auto level = LevelFile::ReadNamed(GetParam());
        EXPECT_TRUE(level) << level.error();
        // The ASSERT macros cannot be used in a function that returns a value, so an exception
        // ends the test before value() is called on a failed parse.
        if (!level) throw std::runtime_error(level.error());
        GameObject& root = LevelBuilder::Build(level.value());
        // The layout must connect with every door open: the hero opens them in play.
        for (const content::LevelDoor& door : level.value().doors) {
            // A door that is missing or has no NavMeshDoor is reported and passed over, so one run
            // names all such doors of a level.
            Transform* o = root.transform().Find(door.name);
            auto* doorway = o ? o->gameObject().GetComponent<NavMeshDoor>() : nullptr;
            EXPECT_NE(doorway, nullptr) << door.name << " is no doorway of the navigation mesh";
            if (!doorway) continue;
            // Held open, as the hero standing in it would: the door itself would shut it.
            o->gameObject().GetComponent<DoorTrigger>()->SetEnabled(false);
            doorway->SetOpen(true);
        }
        // The doors are set first and the level turned on afterwards, so no frame runs with a door
        // still shut.
        root.SetActive(true);
        Frames(1);
        return root;
    }
};

// Compares the raw file with the table, without building the level. The comparisons go both ways:
// something missing fails, and so does something the rules do not list.
TEST_P(MissionLevelTest, HoldsWhatItsRulesNeed) {
    const json level = Raw(GetParam());
    const auto& table = RulesByName();
    const auto rule = table.find(GetParam());
    // A level with no row gets default rules: no volumes, no flags and no locked gate.
    const Rules expected = rule == table.end() ? Rules{} : rule->second;
    std::multiset<std::string> volumes;
    for (const json& v : level.value("volumes", json::array())) volumes.insert(v.at("component").get<std::string>());
    EXPECT_EQ(volumes, expected.volumes);
    EXPECT_EQ(level.value("flags", json::array()).size(), expected.flags);

    const std::set<std::string> names = Names(level);
    for (const json& v : level.value("volumes", json::array())) {
        // Volumes without fields get an empty object here and so need no special case.
        const json fields = v.value("fields", json::object());
        if (fields.contains("EnableAfterComplete")) {
            EXPECT_TRUE(names.count(fields["EnableAfterComplete"].get<std::string>())) << v.dump();
        }
    }
    bool locked = false;
    for (const json& door : level.value("doors", json::array())) {
        if (!door.value("locked", false)) continue;
        locked = true;
        const json keys = level.value("keys", json::array());
        // Stricter than the parser, which accepts the link from one side: here a locked door has
        // to name its key, and that key has to name the door back. An entry that leaves its side
        // out makes at() throw.
        const std::string key = door.at("key").get<std::string>();
        const bool opens = std::any_of(keys.begin(), keys.end(), [&](const json& k) {
            return k.at("name") == key && k.at("door") == door.at("name");
        });
        EXPECT_TRUE(opens) << door.dump();
    }
    EXPECT_EQ(locked, expected.lockedGate);

    const json mission = level.at("mission");
    const std::string mode = mission.at("levelMode").get<std::string>();
    ASSERT_TRUE(mode == "Timed" || mode == "Unlimited") << mode;
    // A timed mission gets between 2 and 10 minutes if the time is read as seconds. For an
    // unlimited one the time is not looked at.
    if (mode == "Timed") {
        EXPECT_GE(mission.at("time").get<int>(), 120);
        EXPECT_LE(mission.at("time").get<int>(), 600);
    }
}

// Gathers the places the hero may have to reach, from the built fighters and from the raw file,
// then asks for a complete path to each of them from the spawn point. Fighters and the spawn point
// are also checked for standing inside a solid piece.
TEST_P(MissionLevelTest, EveryFighterAndGoalIsReachedFromTheSpawnAndStandsInTheOpen) {
    GameObject& root = BuildLevel();
    ASSERT_NE(NavMeshSurface::Active(), nullptr);
    const NavMesh* mesh = NavMeshSurface::Active()->navMesh();
    ASSERT_NE(mesh, nullptr);
    // The start of all the walks below. It is moved to the mesh within 0.6, a little less than the
    // 0.8 the goals are allowed.
    const auto spawn = mesh->SamplePosition(root.transform().Find("spawnPoint")->position(), 0.6f);
    ASSERT_TRUE(spawn) << "the spawn point is off the navigation mesh";

    // A solid piece of the level where a fighter stands (chest and knees) is a wall it is in.
    auto inside = [&](Vector3 feet) {
        // Two spheres of radius 0.3 cover heights from 0.2 to 0.8 and from 0.9 to 1.5 above the
        // feet. Starting at 0.2 keeps level ground under the feet from counting as a wall.
        for (float up : {0.5f, 1.2f}) {
            for (Collider* c : Physics::OverlapSphere(feet + Vector3{0, up, 0}, 0.3f, LayerMask::GetMask({"Default"}))) {
                // Only solid colliders on direct children of the root count, so colliders deeper
                // in the tree are passed over. The piece's name is returned, and an empty string
                // when the place is free, so a failed check prints what is in the way.
                if (!c->isTrigger && c->transform().parent() == &root.transform()) return c->gameObject().name;
            }
        }
        return std::string();
    };
    EXPECT_EQ(inside(root.transform().Find("spawnPoint")->position()), "") << "spawn";

    const json level = Raw(GetParam());
    std::vector<std::pair<std::string, Vector3>> goals;
    int enemies = 0;
    for (const json& c : level.at("characters")) {
        const std::string name = c.at("name").get<std::string>();
        Transform* fighter = root.transform().Find(name);
        ASSERT_NE(fighter, nullptr) << name;
        EXPECT_EQ(inside(fighter->position()), "") << name;
        // The position comes from the built object, not from the file, so it is where the fighter
        // really stands.
        goals.emplace_back(name, fighter->position());
        auto* ai = fighter->gameObject().GetComponent<AIController>();
        // A character without an AIController, or on another team, is still a goal to be reached
        // but does not count towards the 3 to 8 enemies.
        if (ai && ai->team == AITeam::Enemy) ++enemies;
    }
    for (const char* list : {"flags", "keys"}) {
        for (const json& e : level.value(list, json::array())) goals.emplace_back(e.at("name"), At(e.at("position")));
    }
    for (const json& v : level.value("volumes", json::array())) {
        const Vector3 center = At(v.at("center"));
        // The goal is the middle of the volume's underside, as a centre in mid-air could be too
        // far from the mesh. With its centre at y 1.5 and a height of 3 the goal is at 0.
        goals.emplace_back(v.at("name"), center - Vector3{0, At(v.at("size")).y * 0.5f, 0});
    }
    EXPECT_GE(enemies, 3);
    EXPECT_LE(enemies, 8);

    for (const auto& [name, at] : goals) {
        const auto target = mesh->SamplePosition(at, 0.8f);
        ASSERT_TRUE(target) << name << " is off the navigation mesh";
        const NavPath path = mesh->CalculatePath(*spawn, *target);
        // A path without corners has no last point, so the message falls back on the spawn. For a
        // partial path the last corner shows where the way is cut off.
        const Vector3 end = path.corners.empty() ? *spawn : path.corners.back();
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete)
            << name << " at " << Text(*target) << ": the walk ends at " << Text(end);
    }
}

// Where a following camera would be: behind and above the hero, in front of any wall there.
Vector3 BehindTheHero(Vector3 feet, Vector3 ahead) {
    // The ray starts at the chest and not at the feet, so that it does not run along the ground.
    const Vector3 chest = feet + Vector3{0, 1.4f, 0};
    // For a level look direction of length 1 this points 3 back for every 0.8 up. At the full
    // reach of 3.6 the camera is about 3.5 behind the hero and 0.9 above the chest.
    const Vector3 back = (Vector3{0, 0.8f, 0} - ahead * 3).normalized();
    RaycastHit hit;
    // With something in the way the camera stops 0.3 short of it: a wall at 2 gives a reach of
    // 1.7.
    const float reach = Physics::Raycast(chest, back, hit, 3.6f) ? hit.distance - 0.3f : 3.6f;
    return chest + back * reach;
}

// With KAGE_LEVEL_PICTURES=FOLDER each level is drawn from above and from behind the spawn
// point, with its trigger volumes, doors, keys and banners as coloured blocks, for a designer
// to look at. Not part of a normal run.
TEST_P(MissionLevelTest, Pictures) {
    const char* folder = std::getenv("KAGE_LEVEL_PICTURES");
    if (!folder) GTEST_SKIP() << "set KAGE_LEVEL_PICTURES to a folder to draw the levels";
    GameObject& root = BuildLevel();
    const json level = Raw(GetParam());
    // One parent for all the blocks, so that they can be shown or hidden together for each view.
    GameObject& marks = root.CreateChild("marks");
    auto mark = [&](const std::string& name, Vector3 center, Vector3 size, Color colour) {
        GameObject& o = marks.CreateChild("mark_" + name);
        o.transform().localPosition = center;
        o.transform().localScale = size;
        // The blocks are only signs on the map, and their shadows would fall on the place being
        // judged.
        content::Paint(o, MeshPrimitives::Box(), colour).castShadows = false;
    };
    for (const json& v : level.value("volumes", json::array()))
        mark(v.at("name"), At(v.at("center")), At(v.at("size")), {0.2f, 0.6f, 1.0f, 0.35f});
    for (const json& d : level.value("doors", json::array()))
        mark(d.at("name"), At(d.at("center")), At(d.at("size")), {0.35f, 0.22f, 0.12f, 1});
    // A key's position is on the ground, so its block is lifted by 1 to be seen.
    for (const json& k : level.value("keys", json::array()))
        mark(k.at("name"), At(k.at("position")) + Vector3{0, 1, 0}, {0.3f, 0.3f, 0.3f}, {1, 0.85f, 0.1f, 1});
    for (const json& f : level.value("flags", json::array())) {
        // The pole is 3 high and centred 1.5 up, so its foot stands on the flag's position. The
        // cloth below reaches from 0.05 to 0.85 beside it and so begins at the pole's edge.
        mark(f.at("name"), At(f.at("position")) + Vector3{0, 1.5f, 0}, {0.12f, 3, 0.12f}, {0.3f, 0.25f, 0.2f, 1});
        mark(f.at("name").get<std::string>() + "Cloth", At(f.at("position")) + Vector3{0.45f, 2.6f, 0}, {0.8f, 0.6f, 0.05f},
             {0.85f, 0.1f, 0.1f, 1});
    }
    const json light = level.value("light", json::object());
    // Keys missing from the file leave the render setting, or the new light's own colour, as it
    // is.
    auto colour = [&](const char* key, Color fallback) {
        return light.contains(key) ? Color::FromHex(light[key].get<std::string>().c_str()) : fallback;
    };
    RenderSettings::skyTopColor = colour("skyTop", RenderSettings::skyTopColor);
    RenderSettings::skyHorizonColor = colour("skyHorizon", RenderSettings::skyHorizonColor);
    RenderSettings::ambientLight = colour("ambient", RenderSettings::ambientLight);
    GameObject& sun = GameObject::Create("sun");
    sun.transform().localRotation = Quaternion::Euler(light.value("sunPitch", 50.0f), light.value("sunYaw", -35.0f), 0);
    Light& sunLight = sun.AddComponent<Light>();
    sunLight.color = colour("sun", sunLight.color);
    sunLight.intensity = light.value("sunIntensity", 1.0f);
    GameObject& eye = GameObject::Create("mainCamera");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>().farClipPlane = 300;
    const json ground = level.at("ground").at("size");
    // The longer side decides how far off the camera is, so that a narrow level fits in as well.
    // For a side of 60 the view from above is taken from 63 up and 27 back, looking at the middle.
    const float across = std::max(ground[0].get<float>(), ground[2].get<float>());
    const Vector3 spawn = root.transform().Find("spawnPoint")->position();
    const Vector3 ahead = root.transform().Find("spawnPoint")->forward();
    // Each view is a name, a place for the camera and a point to look at. The second looks at a
    // point 10 ahead of the spawn and 1 up.
    const std::vector<std::pair<std::string, std::pair<Vector3, Vector3>>> views = {
        {"above", {{0, across * 1.05f, -across * 0.45f}, {0, 0, 0}}},
        {"spawn", {BehindTheHero(spawn, ahead), spawn + ahead * 10 + Vector3{0, 1, 0}}},
    };
    for (const auto& [view, placed] : views) {
        marks.SetActive(view == "above");  // from the spawn they would hide the place
        eye.transform().localPosition = placed.first;
        eye.transform().LookAt(placed.second);
        // A frame is run after the camera and the blocks have changed, before the picture is
        // taken.
        Frames(1);
        SDL_Surface* frame = WorldRenderer::Capture(960, 540);
        ASSERT_NE(frame, nullptr);
        // The level's name and the view's make the file name, for example Mission01_above.png, so
        // levels do not overwrite each other.
        const auto file = std::filesystem::path(folder) / (GetParam() + "_" + view + ".png");
        ASSERT_TRUE(PngFile::Write(frame, file)) << file;
    }
    WorldRenderer::Shutdown();
}

std::vector<std::string> CampaignLevelNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kMissions; ++i) names.push_back(FileName(i));
    return names;
}

// The level's name also becomes the test's name, so one level can be picked with a filter. Test
// names must be unique and made of letters, digits and underscores, which holds for a new level's
// name too.
INSTANTIATE_TEST_SUITE_P(Campaign, MissionLevelTest, ::testing::ValuesIn(CampaignLevelNames()),
                         [](const auto& info) { return info.param; });
// None of these levels has a row in the table of rules, so they must have no volumes, flags or
// locked doors. The other checks apply to them as they do to the campaign.
INSTANTIATE_TEST_SUITE_P(Elimination, MissionLevelTest, ::testing::ValuesIn(EliminationLevelNames()),
                         [](const auto& info) { return info.param; });

// Across the campaign the briefing meets both kinds of cut scene and the clock both modes.
TEST(CampaignLevelsTest, CutScenesAndClocksOfBothKinds) {
    // The sets keep each value once, however many missions have it. Comparing with the full set
    // fails if a kind is missing and, for the modes, also if a third one turns up.
    std::set<bool> mustWatch;
    std::set<std::string> modes;
    for (int i = 0; i < kMissions; ++i) {
        const json level = Raw(FileName(i));
        // A mission may have no cut scene and then adds nothing, but one that is there has to say
        // whether it must be watched.
        if (level.contains("cutScene")) mustWatch.insert(level["cutScene"].at("mustWatch").get<bool>());
        modes.insert(level.at("mission").at("levelMode").get<std::string>());
    }
    EXPECT_EQ(mustWatch, (std::set<bool>{false, true}));
    EXPECT_EQ(modes, (std::set<std::string>{"Timed", "Unlimited"}));
}

}  // namespace
}  // namespace kage::testing
