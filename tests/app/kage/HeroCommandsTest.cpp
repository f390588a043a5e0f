/*
 * Sends text lines to a Driver and checks the hero commands by their answers and by the scene they
 * leave behind. SetUp loads the yard and runs it for a moment; Answer then turns a command into
 * its answer text, while Items and GameObject::Find go round the driver to equip or inspect the
 * hero. A command such as goto or fight runs its own frames and answers when it is done, so a test
 * can read positions and health right after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/kage/Driver.h"
#include "app/kage/ValueFormat.h"
#include "content/templates/HeroTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneManager.h"
#include "packages/character/FighterBody.h"
#include "packages/character/HealthController.h"
#include "packages/character/ItemManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

// A yard with the hero at the origin facing +z and a 100 hit-point bandit 6 m ahead.
void BuildYard(Scene& s) {
    // The box is 1 m thick and centred at y -0.5, which puts its top at y 0, where the hero and
    // the bandit stand.
    GameObject& ground = GameObject::Create("ground", s);
    ground.layer = LayerMask::NameToLayer("Ground");
    ground.transform().localPosition = {0, -0.5f, 0};
    ground.AddComponent<BoxCollider>().size = {60, 1, 60};
    content::BuildHero(GameObject::Create("Hero", s));
    GameObject& bandit = GameObject::Create("bandit", s);
    bandit.layer = LayerMask::NameToLayer("Enemy");
    bandit.transform().localPosition = {0, 0, 6};
    AddFighterBody(bandit);
    // No hit points are set here, so the swing counts in the fight test rest on the component's
    // starting value.
    bandit.AddComponent<HealthController>();
}

// The yard walled across between the hero and a goal 8 m ahead, on a navigation mesh.
void BuildWalledYard(Scene& s) {
    // Ground and wall are children of the object that carries the surface; the goal and the hero
    // stand outside it.
    GameObject& level = GameObject::Create("level", s);
    level.AddComponent<NavMeshSurface>();
    GameObject& ground = level.CreateChild("ground");
    ground.layer = LayerMask::NameToLayer("Ground");
    ground.transform().localPosition = {0, -0.5f, 0};
    ground.AddComponent<BoxCollider>().size = {30, 1, 30};
    GameObject& wall = level.CreateChild("wall");
    wall.transform().localPosition = {0, 1.5f, 4};
    // Centred on x 0 and 12 m wide, the wall reaches from x -6 to 6 on ground that reaches from
    // -15 to 15. That blocks the straight way to the goal and leaves 9 m to pass on either side.
    wall.AddComponent<BoxCollider>().size = {12, 3, 0.5f};
    GameObject::Create("goal", s).transform().localPosition = {0, 0, 8};
    content::BuildHero(GameObject::Create("Hero", s));
}

class HeroCommandsTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scene is loaded by name, so it has to be registered first.
        SceneManager::Register("Yard", BuildYard);
        SceneManager::LoadScene("Yard");
        Runtime::Tick(0);
        Frames(2);
    }
    std::string Answer(std::string_view line) {
        // A line may produce no answer at all; "(none)" keeps that apart from an answer that
        // begins with ok or error.
        auto answer = driver_.Execute(line);
        return answer ? answer->Line() : "(none)";
    }
    // Looks the hero up anew at each call, since a scene load replaces the objects. The result is
    // used unchecked, so the scene must hold an active hero with an ItemManager.
    static ItemManager& Items() { return *GameObject::Find("Hero")->GetComponent<ItemManager>(); }

    Driver driver_{DriverContext("/tmp/kage-data", [](platform::NetworkReachability) {})};
};

TEST_F(HeroCommandsTest, StateAsOneLineOfJson) {
    EXPECT_EQ(Answer("hero"),
              "ok {\"position\":[0,0,0],\"facing\":0,\"health\":100,\"maximum\":100,"
              "\"weapon\":\"none\",\"hands\":[null,null],\"crouched\":false,"
              "\"locks\":{\"all\":false,\"basic\":false},\"controlSet\":\"thirdPerson\","
              "\"alive\":true,\"lockedTarget\":null}");
    Items().EquipWeapon(ItemKind::Axe);
    EXPECT_EQ(Answer("hero crouch on"), "ok");
    EXPECT_EQ(Answer("hero lockon"), "ok \"bandit\"");
    // Gives the equipping and crouching begun above time to show in the state.
    Frames(40);
    const std::string state = Answer("hero get");
    // Only a fragment is compared, because values such as the position may have changed during the
    // frames.
    EXPECT_NE(state.find("\"weapon\":\"axe\",\"hands\":[\"axe\",\"shield\"],\"crouched\":true"),
              std::string::npos)
        << state;
    EXPECT_NE(state.find("\"lockedTarget\":\"bandit\""), std::string::npos) << state;
}

TEST_F(HeroCommandsTest, GotoWalksThereAndFightKillsWithTheWeaponInHand) {
    struct Case {
        ItemKind weapon;
        int swings;
    };
    // A bandit's 100 hit points take 3 axe, 4 club, 3 mace, 3 sword or 2 hammer body blows;
    // one fully drawn arrow.
    for (const Case c :
         {Case{ItemKind::Axe, 3}, Case{ItemKind::Club, 4}, Case{ItemKind::Mace, 3},
          Case{ItemKind::Sword, 3}, Case{ItemKind::Hammer, 2}, Case{ItemKind::Bow, 1}}) {
        SCOPED_TRACE(ToString(c.weapon));
        // Each weapon needs a fresh yard: the case before it killed the bandit and moved the hero.
        SceneManager::LoadScene("Yard");
        Frames(2);
        Items().EquipWeapon(c.weapon);
        Frames(40);
        // From (-3, 4) the bandit at (0, 6) is about 3.6 m away and off to one side, so a fight
        // with a hand weapon has to close in first.
        EXPECT_EQ(Answer("hero goto -3 4"), "ok");
        const Vector3 at = GameObject::Find("Hero")->transform().position();
        EXPECT_NEAR(at.x, -3, 0.5f);
        EXPECT_NEAR(at.z, 4, 0.5f);
        const std::string fight = Answer("hero fight bandit");
        // The comma after the number is part of the prefix, so 3 swings cannot pass for 30.
        EXPECT_EQ(fight.rfind("ok {\"swings\":" + std::to_string(c.swings) + ",", 0), 0u) << fight;
        EXPECT_TRUE(GameObject::Find("bandit")->GetComponent<HealthController>()->isDead());
    }
}

TEST_F(HeroCommandsTest, GotoFollowsTheNavigationMeshRoundAWall) {
    SceneManager::Register("WalledYard", BuildWalledYard);
    SceneManager::LoadScene("WalledYard");
    Frames(2);
    // The goal may be an object's name in place of X and Z; the last number is the time limit in
    // seconds.
    EXPECT_EQ(Answer("hero goto goal 20"), "ok");
    const Vector3 at = GameObject::Find("Hero")->transform().position();
    EXPECT_NEAR(at.x, 0, 0.5f);
    EXPECT_NEAR(at.z, 8, 0.5f);
    // The hero stands near z 8, so z -20 is 28 m off with the wall between, far too much for one
    // second. The position is read before any further frame, so it is the one the error reports.
    const std::string late = Answer("hero goto 0 -20 1");
    const Vector3 stop = GameObject::Find("Hero")->transform().position();
    EXPECT_EQ(late, "error: the hero did not get there within 1 s (stopped at " +
                        ValueFormat::Number(stop.x) + " " + ValueFormat::Number(stop.z) + ")");
}

TEST_F(HeroCommandsTest, RefusesWhatTheHeroCannotDo) {
    EXPECT_EQ(Answer("hero release"), "error: the bow is not drawn");
    EXPECT_EQ(Answer("hero draw 0.5"), "error: the bow is not in hand");
    EXPECT_EQ(Answer("hero action"), "error: the hero is at no ladder, horse or action place");
    // The test runs no frames after this, yet the next command already finds the bow in hand.
    Items().EquipWeapon(ItemKind::Bow);
    EXPECT_EQ(Answer("hero attack"), "error: the bow is in hand: use hero draw and hero release");
    EXPECT_EQ(Answer("hero draw 0.5"), "ok");
    EXPECT_EQ(Answer("hero release"), "ok");
    EXPECT_EQ(Answer("hero goto 5"), "error: hero goto X Z needs Z");
    // Comes late in the test because a dead hero refuses to act; the plain state query still
    // answers, with health 0.
    EXPECT_EQ(Answer("hero die"), "ok");
    EXPECT_EQ(Answer("hero jump"), "error: the hero is dead");
    EXPECT_NE(Answer("hero").find("\"health\":0,"), std::string::npos);
}

TEST_F(HeroCommandsTest, NoHeroNoCommand) {
    // An inactive hero counts as none, though the object still exists.
    GameObject::Find("Hero")->SetActive(false);
    EXPECT_EQ(Answer("hero"), "error: there is no hero in the scene");
}

}  // namespace
}  // namespace kage
