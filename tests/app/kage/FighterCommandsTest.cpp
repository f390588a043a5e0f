/*
 * Drives the enemies and enemy commands over a small arena holding a bandit, a giant, a companion
 * and a plain crate. SetUp registers the templates before it loads the scene whose builder
 * instantiates them, then runs two frames before the first command. Fighters turns the enemies
 * answer into JSON, which the tests use to see what a command changed. Each test loads its own
 * arena, so damage and kills do not carry over.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "app/kage/Driver.h"
#include "content/templates/FighterTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "packages/character/HealthController.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

class FighterCommandsTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterFighterTemplates();
        SceneManager::Register("Arena", [](Scene& s) {
            GameObject& level = GameObject::Create("level", s);
            // A real object that is not a fighter, for the commands that must refuse it.
            level.CreateChild("crate");
            const auto place = [&level](std::string_view templateName, const char* name, float x) {
                // The name is set on the new instance because the commands look fighters up by it.
                Instantiate(templateName, {x, 0, 0}, Quaternion::identity(), &level.transform())->name = name;
            };
            place(content::kBanditSwordTemplate, "bandit1", 0);
            place(content::kGiantTemplate, "giant1", 4);
            place(content::kCompanionTemplate, "friend", 8);
        });
        SceneManager::LoadScene("Arena");
        Frames(2);
    }

    std::string Answer(std::string_view line) {
        auto answer = driver_.Execute(line);
        return answer ? answer->Line() : "(none)";
    }
    nlohmann::json Fighters() {
        const std::string line = Answer("enemies");
        EXPECT_EQ(line.rfind("ok ", 0), 0u) << line;
        // Drops the three characters of the ok prefix, since only the rest is JSON.
        return nlohmann::json::parse(line.substr(3));
    }

    Driver driver_{DriverContext("/tmp/kage-data", [](platform::NetworkReachability) {})};
};

TEST_F(FighterCommandsTest, EnemiesListsTheLivingFighters) {
    const nlohmann::json list = Fighters();
    ASSERT_EQ(list.size(), 3u);
    // The indexes rely on the list following the order of placement: bandit, giant, companion.
    EXPECT_EQ(list[0]["name"], "bandit1");
    EXPECT_EQ(list[0]["path"], "level/bandit1");
    EXPECT_EQ(list[0]["template"], "banditSword");
    EXPECT_EQ(list[0]["team"], "enemy");
    EXPECT_EQ(list[0]["state"], "idle");
    EXPECT_EQ(list[0]["registered"], false);
    EXPECT_EQ(list[1]["health"], 400);
    EXPECT_EQ(list[1]["position"], nlohmann::json::array({4, 0, 0}));
    EXPECT_EQ(list[2]["team"], "companion");
    EXPECT_EQ(list[2]["state"], "follow");
}

TEST_F(FighterCommandsTest, HitTakesTheZonesShareAndKillLeavesTheCompanion) {
    // The answer is the health taken, not the health left: the bandit goes from 100 to the 62
    // checked below.
    EXPECT_EQ(Answer("enemy hit bandit1 head"), "ok 38");
    EXPECT_EQ(Answer("enemy hit giant1 legs"), "ok 19");
    EXPECT_EQ(Fighters()[0]["health"], 62);
    // Checks only that the unknown zone is refused, leaving the wording open.
    EXPECT_EQ(Answer("enemy hit bandit1 arm").rfind("error: ", 0), 0u);
    EXPECT_EQ(Answer("enemy kill crate"), "error: crate is no AI fighter");
    EXPECT_EQ(Answer("enemy kill bandit1"), "ok");
    EXPECT_EQ(Fighters().size(), 2u);
    // The bandit is already dead and the companion is spared, so the giant is the only one
    // counted.
    EXPECT_EQ(Answer("enemy kill all"), "ok 1");
    const nlohmann::json left = Fighters();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]["name"], "friend");
    EXPECT_EQ(Answer("enemy kill all"), "ok 0");
}

TEST_F(FighterCommandsTest, WaitForRunsFramesUntilTheFighterIsInTheState) {
    EXPECT_EQ(Answer("enemy waitfor bandit1 idle"), "ok");
    // The time-out error names the state the fighter is in, which helps when a script waits for
    // the wrong one.
    EXPECT_EQ(Answer("enemy waitfor bandit1 chase 0.5"), "error: bandit1 was not chase within 0.5 s (it is idle)");
    EXPECT_EQ(Answer("enemy waitfor bandit1 asleep").rfind("error: ", 0), 0u);
    EXPECT_EQ(Answer("enemy waitfor crate idle"), "error: crate is no AI fighter");
    // Found by sight: a hero stand-in steps in front of the bandit.
    GameObject& hero = GameObject::Create("hero");
    hero.tag = "Player";
    hero.AddComponent<HealthController>();
    hero.transform().localPosition = {0, 0, 4};
    EXPECT_EQ(Answer("enemy waitfor bandit1 alerted 1"), "ok");
    // The bandit passes through alerted before chase, so these two waits must stay in this order.
    EXPECT_EQ(Answer("enemy waitfor bandit1 chase 1"), "ok");
    Answer("enemy kill bandit1");
    // A killed fighter is gone from the enemies list, yet waitfor can still find it and see that
    // it is dead.
    EXPECT_EQ(Answer("enemy waitfor bandit1 dead"), "ok");
}

TEST_F(FighterCommandsTest, WaitNearRunsFramesUntilTheFighterStandsCloseToThePoint) {
    // The giant stands at 4 0, about 0.36 from the point 4.2 0.3, which is inside the radius of
    // 0.5. No time-out is given here; in the next command 1 is the radius and 0.5 the time-out.
    EXPECT_EQ(Answer("enemy waitnear giant1 4.2 0.3 0.5"), "ok");
    EXPECT_EQ(Answer("enemy waitnear bandit1 10 0 1 0.5"),
              "error: bandit1 was not within 1 m of 10 0 within 0.5 s (it stands at 0 0)");
    EXPECT_EQ(Answer("enemy waitnear bandit1 10 0 far").rfind("error: ", 0), 0u);
    EXPECT_EQ(Answer("enemy waitnear crate 0 0 1"), "error: crate is no AI fighter");
}

}  // namespace
}  // namespace kage
