// The wave manager and its spawn points as level-file props, and the base of the
// defend-the-base mode (content/levels/DefendTheBase.json) holding what the waves need.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/templates/FighterTemplates.h"
#include "content/templates/WaveTemplates.h"
#include "content/world/LevelBuilder.h"
#include "content/world/LevelFile.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Templates.h"
#include "game/combat/DefendBaseManager.h"
#include "game/combat/EnemyLastPoint.h"
#include "game/combat/EnemySpawner.h"
#include "packages/waypoints/PathManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

using content::LevelBuilder;
using content::LevelFile;
using nlohmann::json;

// The manager is listed before the spawner it names, and the spawner before its path.
const json kOutpost = json::parse(R"({
  "name": "outpost",
  "ground": { "size": [30, 0, 30], "resolution": 11 },
  "props": [
    { "name": "waves", "component": "DefendBaseManager", "position": [0, 0, 0],
      "fields": { "normalEnemies": ["intruderSword", "intruderClub"], "runningEnemies": ["intruderRunner"],
                  "gaintEnemies": ["intruderGiant"], "enemySpawnPoints": ["spawnNorth"], "enemiesInWaveOne": 5 } },
    { "name": "spawnNorth", "component": "EnemySpawner", "position": [0, 0, 12],
      "fields": { "pathManagers": ["roadLeft", "roadRight"] } }
  ],
  "paths": [ { "name": "roadLeft", "points": [[0, 0, 12], [-4, 0, 0]] },
             { "name": "roadRight", "points": [[0, 0, 12], [4, 0, 0]] } ]
})");

// The parser looks enemy names up among the registered templates, so the names in kOutpost have to
// be registered before a test parses it.
class WaveLevelTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterFighterTemplates();
        content::RegisterWaveTemplates();
    }
};

TEST_F(WaveLevelTest, BadWaveFieldsAreNamed) {
    // Copies kOutpost and changes one field of one prop, so the expected error can only come from
    // that change. Prop 0 is "waves" and prop 1 is "spawnNorth".
    const auto field = [](size_t prop, const char* key, json value) {
        json j = kOutpost;
        j["props"][prop]["fields"][key] = std::move(value);
        return j;
    };
    // A bare string and an empty list are refused alike. The pair "roadLeft", "ferry" has the
    // right form and fails only when the names are looked up, where the message gives the one not
    // found. 2.5 is a number, but the count of enemies has to be whole.
    const std::vector<std::pair<json, std::string>> cases = {
        {field(1, "pathManagers", "roadLeft"), "bad field props[1].fields.pathManagers (a list of names)"},
        {field(1, "pathManagers", json::array()), "bad field props[1].fields.pathManagers (a list of names)"},
        {field(1, "pathManagers", {"roadLeft", "ferry"}),
         "bad field props[1].fields.pathManagers (ferry is not an object of this level)"},
        {field(0, "gaintEnemies", {"dragon"}), "bad field props[0].fields.gaintEnemies (dragon is no registered template)"},
        {field(0, "enemySpawnPoints", {3}), "bad field props[0].fields.enemySpawnPoints (a list of names)"},
        {field(0, "enemiesInWaveOne", 2.5), "bad field props[0].fields.enemiesInWaveOne (a whole number)"},
    };
    for (const auto& [j, error] : cases) {
        auto level = LevelFile::Parse(j);
        // Stops here if the level did parse, since the error read on the next line belongs to a
        // failed parse.
        ASSERT_FALSE(level) << error;
        EXPECT_EQ(level.error(), error);
    }
}

// References can be tied only once the objects they name exist, and kOutpost names them before it
// lists them. The test compares addresses, so a reference to a copy would fail even if its name
// were right.
TEST_F(WaveLevelTest, APropMayNameOnesListedAfterIt) {
    auto level = LevelFile::Parse(kOutpost);
    ASSERT_TRUE(level) << level.error();
    GameObject& root = LevelBuilder::Build(level.value());
    auto& waves = *root.transform().Find("waves")->gameObject().GetComponent<DefendBaseManager>();
    GameObject& point = root.transform().Find("spawnNorth")->gameObject();
    ASSERT_EQ(waves.enemySpawnPoints.size(), 1u);
    // The file gives an object's name, and the field ends up with that object's Transform. The
    // pathManagers list below gets the PathManager component of the named path in the same way.
    EXPECT_EQ(waves.enemySpawnPoints[0].get(), &point.transform());
    EXPECT_EQ(waves.normalEnemies, (std::vector<std::string>{"intruderSword", "intruderClub"}));
    EXPECT_EQ(waves.runningEnemies, std::vector<std::string>{"intruderRunner"});
    EXPECT_EQ(waves.gaintEnemies, std::vector<std::string>{"intruderGiant"});
    EXPECT_EQ(waves.enemiesInWaveOne, 5);
    const auto& spawner = *point.GetComponent<EnemySpawner>();
    ASSERT_EQ(spawner.pathManagers.size(), 2u);
    // roadRight is the second name in the file's list, so looking at index 1 also checks that the
    // order is kept.
    EXPECT_EQ(spawner.pathManagers[1].get(), root.transform().Find("roadRight")->gameObject().GetComponent<PathManager>());
}

// The real base: every way from every spawn point is walkable and ends in the gate, and the
// hero starts inside the walls looking out through it.
TEST_F(WaveLevelTest, TheBaseHasItsGateSpawnPointsAndWaysAndTheHeroSeesTheGate) {
    auto level = LevelFile::ReadNamed("DefendTheBase");
    ASSERT_TRUE(level) << level.error();
    GameObject& root = LevelBuilder::Build(level.value());
    // The level comes out of Build inactive, so it is turned on and run for a frame before
    // navigation and physics are asked about it.
    root.SetActive(true);
    Frames(1);
    const NavMesh* mesh = NavMeshSurface::Active() ? NavMeshSurface::Active()->navMesh() : nullptr;
    ASSERT_NE(mesh, nullptr);

    EnemyLastPoint* gate = root.GetComponentInChildren<EnemyLastPoint>();
    ASSERT_NE(gate, nullptr);
    const Bounds gateBox = gate->GetComponent<BoxCollider>()->bounds();
    // A way ends in the gate if its last point is within the box's width, with 3 units of slack
    // before and behind it: a box from z 20 to 22 would take points between 17 and 25. Height is
    // not compared.
    auto inGate = [&](Vector3 p) {
        return p.x > gateBox.min().x && p.x < gateBox.max().x && p.z > gateBox.min().z - 3 && p.z < gateBox.max().z + 3;
    };

    auto* waves = root.GetComponentInChildren<DefendBaseManager>(true);
    ASSERT_NE(waves, nullptr);
    EXPECT_GE(waves->enemySpawnPoints.size(), 4u);
    // Collects names rather than counting paths, so a way used by two spawn points goes in once.
    // The size check after the loop relies on this.
    std::set<std::string> ways;
    for (const Ref<Transform>& point : waves->enemySpawnPoints) {
        const auto* spawner = point->gameObject().GetComponent<EnemySpawner>();
        ASSERT_NE(spawner, nullptr) << point->gameObject().name;
        EXPECT_GE(spawner->pathManagers.size(), 2u) << point->gameObject().name;
        for (const Ref<PathManager>& path : spawner->pathManagers) {
            const std::string name = path->gameObject().name;
            ways.insert(name);
            const std::vector<Vector3> points = path->Points();
            // Two points make front() and back() valid and give the loop below at least one leg to
            // check.
            ASSERT_GE(points.size(), 2u) << name;
            EXPECT_LT(Vector3::FlatDistance(points.front(), point->position()), 1.0f) << name << " starts at its point";
            EXPECT_TRUE(inGate(points.back())) << name << " ends in the gate";
            // Leg i runs from point i - 1 to point i, so three points give legs 1 and 2. Going leg
            // by leg also shows which stretch is blocked.
            for (size_t i = 1; i < points.size(); ++i) {
                // The points need not lie exactly on the mesh, so each end is moved to it within
                // 0.8. Both results may be empty and are dereferenced only after the assertion
                // below.
                const auto from = mesh->SamplePosition(points[i - 1], 0.8f);
                const auto to = mesh->SamplePosition(points[i], 0.8f);
                ASSERT_TRUE(from && to) << name << " point " << i << " is off the navigation mesh";
                EXPECT_EQ(mesh->CalculatePath(*from, *to).status, NavMeshPathStatus::PathComplete) << name << " leg " << i;
            }
        }
    }
    // With four points of two ways each, one shared way would leave 7 names where 8 are needed.
    EXPECT_GE(ways.size(), 2 * waves->enemySpawnPoints.size()) << "no way is shared";
    for (const auto& kind : {waves->normalEnemies, waves->runningEnemies, waves->gaintEnemies}) {
        // An empty list would go through the inner loop without a single check, so it is refused
        // first.
        ASSERT_FALSE(kind.empty());
        for (const std::string& name : kind) EXPECT_TRUE(kage::Templates::Has(name)) << name;
    }

    const Vector3 spawn = root.transform().Find("spawnPoint")->position();
    // The inside of the base lies at smaller z than the gate, which is why the sight line below is
    // aimed 10 units past the gate's centre towards larger z.
    EXPECT_LT(spawn.z, gateBox.min().z) << "the hero starts inside the base";
    RaycastHit hit;
    const Vector3 eye = spawn + Vector3{0, 1.6f, 0};
    const Vector3 out = gateBox.center + Vector3{0, 0, 10} - eye;
    // The vector gives both the direction and the length of the ray, so it ends at its target and
    // a wall farther out cannot fail the test. Trigger colliders are ignored, as they do not block
    // a view.
    EXPECT_FALSE(Physics::Raycast(eye, out.normalized(), hit, out.magnitude(), LayerMask::GetMask({"Default", "Ground"}),
                                  QueryTriggerInteraction::Ignore))
        << "the way out through the gate is in view; blocked by " << (hit.collider ? hit.collider->gameObject().name : "");
}

}  // namespace
}  // namespace kage::testing
