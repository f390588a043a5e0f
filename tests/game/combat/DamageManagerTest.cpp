/*
 * Checks how enemies lose health and die, by building small scenes in code and stepping frames
 * through them. A hit enters through a HitBody, which passes it on to the DamageManager it belongs
 * to; the tests then read the manager's health and bars, the animator and, for deaths, the clock,
 * the wave manager and the sound log. The base fixture keeps an enemy switched off until its
 * fields are set and then lets a frame pass, so that it starts up with them. The crawl tests put
 * the manager on an agent that is already walking a path, where halts and changes of speed can be
 * seen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLog.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/RigBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Slider.h"
#include "game/audio/AudioManager.h"
#include "game/combat/DamageManager.h"
#include "game/combat/DefendBaseManager.h"
#include "game/combat/HitBody.h"
#include "game/missions/TimeMenuManager.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/waypoints/WaypointMover.h"
#include "tests/engine/nav/NavFixture.h"

namespace kage::testing {
namespace {

// The ragdoll test registers its template under this name and gives the same name to the enemy, so
// the two have to match.
constexpr const char* kDeadBody = "deadBody";

// 1 when two rotations are the same (either sign), less otherwise.
float Alike(Quaternion a, Quaternion b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, and q and
    // -q turn alike, hence the absolute value. Two rotations 90 degrees apart give about 0.707;
    // the 0.9999 the tests ask for allows about 1.6 degrees.
    return std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
}

class DamageManagerTest : public NavTest {
  protected:
    // A wave enemy with a rig, an animator, its bars and a hit body per zone code.
    static DamageManager& Enemy(DefendBaseEnemyType type, int health, Vector3 at = {}) {
        GameObject& o = GameObject::Create("enemy");
        // Off while it is put together, so that the manager does not wake up before its health,
        // type and bars are in place.
        o.SetActive(false);
        o.transform().localPosition = at;
        // Brings the Hips, Spine, Chest, arm and head bones that the ragdoll test looks up by
        // name.
        RigBuilder::Build(o);
        o.AddComponent<Animator>();
        auto& manager = o.AddComponent<DamageManager>();
        manager.enemyType = type;
        manager.maxHealth = health;
        GameObject& canvas = o.CreateChild("healthCanvas");
        manager.healthCanvas = canvas;
        manager.subHealthSlider = canvas.CreateChild("subHealthSlider").AddComponent<Slider>();
        manager.healthSlider = canvas.CreateChild("healthSlider").AddComponent<Slider>();
        o.SetActive(true);
        Frames(1);
        return manager;
    }

    // Hangs the new body under the enemy without telling it whose it is: the body has to find the
    // manager from its place in the hierarchy, and the frame gives it time to do so.
    static HitBody& Part(DamageManager& enemy, int suffix) {
        GameObject& part = enemy.gameObject().CreateChild("part" + std::to_string(suffix));
        auto& body = part.AddComponent<HitBody>();
        body.suffix = suffix;
        Frames(1);
        return body;
    }

    static AudioManager& Cues() {
        GameObject& o = GameObject::Create("AudioManager");
        o.SetActive(false);
        auto& cues = o.AddComponent<AudioManager>();
        // The clip's name is the key by which the death test counts plays in SoundLog.
        cues.zombieDeath = AudioClip{"zombieDeath", 1.0f};
        cues.miscAudioSource = o.CreateChild("miscAudioSource").AddComponent<AudioSource>();
        o.SetActive(true);
        return cues;
    }

    // The clock waits switched off until play, as in the gameplay scene.
    static TimeMenuManager& Clock() {
        // Frames pass between this call and the check for exactly -4 in the death test, so the
        // clock's time must stand still while its object is off and change through the kill alone.
        GameObject& o = GameObject::Create("timeMenu");
        auto& clock = o.AddComponent<TimeMenuManager>();
        o.SetActive(false);
        return clock;
    }
};

// One row of the table: a fresh enemy of this type and health is hit once in the zone `suffix` and
// must end with `left`, which may be negative.
struct DamageCase {
    DefendBaseEnemyType type;
    int health;
    int suffix;
    int left;
};

TEST_F(DamageManagerTest, EachZoneTakesTheDamageOfTheTable) {
    using T = DefendBaseEnemyType;
    // Simple and running enemies lose 100 in zones 0 and 1, 50 in zone 2 and nothing for other
    // codes. The giant loses 150 in zone 0 and 100 in the rest, even for the unknown code 9.
    // Health is not clamped: 100 - 150 leaves -50.
    const DamageCase cases[] = {
        {T::SimpleEnemy, 100, 0, 0},   {T::SimpleEnemy, 100, 1, 0},
        {T::SimpleEnemy, 100, 2, 50},  {T::SimpleEnemy, 50, 2, 0},
        {T::SimpleEnemy, 100, 3, 100}, {T::SimpleEnemy, 100, -1, 100},
        {T::RunningEnemy, 100, 2, 50}, {T::RunningEnemy, 100, 0, 0},
        {T::GaintEnemy, 300, 0, 150},  {T::GaintEnemy, 300, 1, 200},
        {T::GaintEnemy, 300, 2, 200},  {T::GaintEnemy, 300, 9, 200},
        {T::GaintEnemy, 100, 0, -50},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)) + " health " +
                     std::to_string(c.health) + " zone " + std::to_string(c.suffix));
        DamageManager& enemy = Enemy(c.type, c.health);
        EXPECT_EQ(enemy.subHealthSlider->value(), static_cast<float>(c.health));
        Part(enemy, c.suffix).OnHit();
        EXPECT_EQ(enemy.currentHealth, c.left);
        // Below zero the bar rests at its minimum.
        EXPECT_EQ(enemy.healthSlider->value(), static_cast<float>(std::max(c.left, 0)));
        EXPECT_EQ(enemy.subHealthSlider->value(), static_cast<float>(c.health)) << "never moves";
        // Exactly zero already counts as dead, which the row with 50 health and zone 2 covers.
        const bool dead = c.left <= 0;
        EXPECT_EQ(enemy.deadAnimation, dead);
        EXPECT_EQ(enemy.healthCanvas->activeSelf(), !dead);
        // Each row builds its own enemy, so the old one is removed and given a frame to go before
        // the next begins.
        Destroy(enemy.gameObject());
        Frames(1);
    }
}

TEST_F(DamageManagerTest, TheDeadTakeNoMoreDamageAndAPartWithoutEnemyHurtsNobody) {
    DamageManager& giant = Enemy(DefendBaseEnemyType::GaintEnemy, 100);
    HitBody& head = Part(giant, 0);
    // The first hit takes 100 to -50 and kills; a second one that still counted would leave -200.
    head.OnHit();
    head.OnHit();
    EXPECT_EQ(giant.currentHealth, -50);

    GameObject& loose = GameObject::Create("loose");
    auto& stray = loose.AddComponent<HitBody>();
    Frames(1);
    EXPECT_FALSE(stray.damageManage);
    stray.OnHit();  // nothing to reach, nothing breaks

    // A part set in the scene keeps its enemy even under another one.
    DamageManager& other = Enemy(DefendBaseEnemyType::SimpleEnemy, 100);
    GameObject& part = other.gameObject().CreateChild("borrowed");
    // The part sits under `other`, so it stays off until its owner is set. Woken earlier, it could
    // look up the hierarchy and settle on the wrong enemy.
    part.SetActive(false);
    auto& borrowed = part.AddComponent<HitBody>();
    DamageManager& owner = Enemy(DefendBaseEnemyType::SimpleEnemy, 100);
    borrowed.damageManage = owner;
    borrowed.suffix = 2;
    part.SetActive(true);
    Frames(1);
    borrowed.OnHit();
    EXPECT_EQ(owner.currentHealth, 50);
    EXPECT_EQ(other.currentHealth, 100);
}

TEST_F(DamageManagerTest, ArrowsReachHitBodiesOnlyInTheWaveModes) {
    for (int mode : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        PlayerPrefsManager::SetMode(mode);
        DamageManager& enemy = Enemy(DefendBaseEnemyType::SimpleEnemy, 100);
        HitBody& legs = Part(enemy, 2);
        // OnProjectileHit is given just the collider and has to get from there to the hit body, so
        // both sit on the same object.
        Collider& struck = legs.gameObject().AddComponent<SphereCollider>();
        HitBody::OnProjectileHit(struck);
        // Modes 4 and 5 let the 50 damage of zone 2 through; in 1 to 3 the same hit changes
        // nothing.
        EXPECT_EQ(enemy.currentHealth, mode >= 4 ? 50 : 100);
        Destroy(enemy.gameObject());
        Frames(1);
    }
}

TEST_F(DamageManagerTest, AnAnimationDeathPlaysTellsTheClockAndTheWavesAndGoesAfterItsLifetime) {
    Cues();
    TimeMenuManager& clock = Clock();
    auto& waves = GameObject::Create("DefendBaseManager").AddComponent<DefendBaseManager>();
    DamageManager& enemy = Enemy(DefendBaseEnemyType::SimpleEnemy, 100);
    enemy.increaseInTime = 4;
    waves.currenteEnemiesInWave.emplace_back(enemy.gameObject());  // a wave enemy
    // The enemy is destroyed before the test ends, so its later checks go through this reference,
    // which turns false then, and not through `enemy`.
    Ref<GameObject> body = enemy.gameObject();
    Part(enemy, 1).OnHit();

    EXPECT_EQ(SoundLog::CountOf("zombieDeath"), 1);
    EXPECT_TRUE(enemy._animator->GetTrigger("Death"));
    // The bonus is taken off the clock's time, which counts up towards the level's limit: 4
    // seconds gained read as -4.
    EXPECT_EQ(clock.time, -4.0f);
    EXPECT_EQ(waves.enemiesKilledCounter, 1);
    EXPECT_TRUE(body->activeSelf()) << "the body lies there while it falls";

    enemy.Dead();  // a second death only sounds again
    EXPECT_EQ(SoundLog::CountOf("zombieDeath"), 2);
    EXPECT_EQ(clock.time, -4.0f);
    EXPECT_EQ(waves.enemiesKilledCounter, 1);

    // deadBodyLifeTime keeps its default here and the two waits bracket it: the body is there
    // after 1.9 s and gone after 2.1 s.
    Seconds(1.9f);
    EXPECT_TRUE(body);
    Seconds(0.2f);
    EXPECT_FALSE(body) << "gone deadBodyLifeTime seconds after death";
}

TEST_F(DamageManagerTest, ARagdollDeathLeavesACopyPosedBoneForBoneWithTheEffectsMovedOver) {
    Templates::Register(kDeadBody, [](GameObject& root) { Ragdoll::Build(root); });
    DamageManager& enemy = Enemy(DefendBaseEnemyType::SimpleEnemy, 100, {3, 0, 4});
    enemy.deathType = DeathType::Ragdoll;
    enemy.deadbody = kDeadBody;
    Transform& living = enemy.transform();
    // Root, chest and upper arm are turned away from their rest pose, so a copy that merely
    // appeared in its own pose would fail the comparisons below.
    living.localRotation = Quaternion::Euler(0, 70, 0);
    Transform& chest = *living.Find("Hips")->Find("Spine")->Find("Chest");
    chest.localRotation = Quaternion::Euler(25, 0, 10);
    chest.Find("UpperArm_R")->localRotation = Quaternion::Euler(0, 0, 80);
    chest.Find("Neck")->Find("Head")->gameObject().name = "Skull";  // no namesake on the body
    GameObject& fx = chest.gameObject().CreateChild("FX");
    fx.transform().localPosition = {0, 0.2f, 0.1f};
    // Taken before the death, because the effects must end up at the same world position under
    // another parent.
    const Vector3 fxAt = fx.transform().position();
    Ref<GameObject> effects = fx;
    Ref<GameObject> self = enemy.gameObject();

    enemy.Dead();  // no wave manager, no clock, no cues in this scene: the death still completes
    EXPECT_FALSE(self->activeSelf()) << "the living enemy leaves the view at once";
    Ragdoll* ragdoll = FindObjectOfType<Ragdoll>();
    ASSERT_NE(ragdoll, nullptr);
    Ref<GameObject> copy = ragdoll->gameObject();
    Transform& dead = copy->transform();
    // Compares world poses, so an error in a parent bone shows in its children too; the bone's
    // name is printed on failure.
    const auto same = [](const Transform& a, const Transform& b) {
        EXPECT_LT(Vector3::Distance(a.position(), b.position()), 1e-4f) << b.gameObject().name;
        EXPECT_GT(Alike(a.rotation(), b.rotation()), 0.9999f) << b.gameObject().name;
    };
    same(living, dead);
    Transform& deadChest = *dead.Find("Hips")->Find("Spine")->Find("Chest");
    same(chest, deadChest);
    same(*chest.Find("UpperArm_R"), *deadChest.Find("UpperArm_R"));
    // The lower arm was not posed itself, so its place shows that the turns of the bones above it
    // carried over.
    same(*chest.Find("UpperArm_R")->Find("LowerArm_R"),
         *deadChest.Find("UpperArm_R")->Find("LowerArm_R"));
    const Transform& deadHead = *deadChest.Find("Neck")->Find("Head");
    EXPECT_GT(Alike(deadHead.localRotation, Quaternion::identity()), 0.9999f)
        << "a bone without namesake keeps its own pose";
    ASSERT_TRUE(effects);
    EXPECT_EQ(effects->transform().parent(), &deadChest);
    EXPECT_LT(Vector3::Distance(effects->transform().position(), fxAt), 1e-4f);

    // The hidden enemy and its copy both have to be gone by now, just past the same lifetime as in
    // the animation death.
    Seconds(2.1f);
    EXPECT_FALSE(self);
    EXPECT_FALSE(copy);
}

// Adds a walking agent to the base fixture. SetUp leaves it under way on its path, and a test then
// calls Walker to give it health.
class CrawlTest : public DamageManagerTest {
  protected:
    void SetUp() override {
        DamageManagerTest::SetUp();
        BuildYard().SetActive(true);
        GameObject& path = GameObject::Create("path");
        path.CreateChild("p0").transform().localPosition = {0, 0, -14};
        path.CreateChild("p1").transform().localPosition = {10, 0, -14};
        auto& points = path.AddComponent<PathManager>();
        // Looping keeps the walker from arriving, so `moving` turns false in these tests because
        // something stopped it and not because the path ran out.
        points.loop = true;
        NavMeshAgent& agent = MakeAgent("walker", {-5, 0, -14});
        agent.gameObject().AddComponent<Animator>();
        mover = &agent.gameObject().AddComponent<WaypointMover>();
        Frames(1);
        mover->SetPath(points);
        mover->StartMove();
        Seconds(0.5f);
    }
    DamageManager& Walker(int health) {
        GameObject& o = mover->gameObject();
        // The walker is already active, so the fields are set after the component is added and
        // have to be picked up during the frame below. It has no bars or canvas, which hits and
        // death must cope with.
        auto& manager = o.AddComponent<DamageManager>();
        manager.maxHealth = health;
        manager.mavMove = *mover;
        Frames(1);
        return manager;
    }
    [[nodiscard]] NavMeshAgent& Agent() const { return *mover->GetComponent<NavMeshAgent>(); }
    WaypointMover* mover = nullptr;
};

TEST_F(CrawlTest, ACrawlZoneHitHaltsThenCrawlsSlowlyAndASecondHitDoesNotRestartIt) {
    // 150 health survives two zone 2 hits, going to 100 and then 50; a death would end the walk
    // and hide what is tested.
    DamageManager& enemy = Walker(150);
    HitBody& legs = Part(enemy, 2);
    legs.OnHit();
    EXPECT_EQ(enemy.currentHealth, 100);
    EXPECT_TRUE(enemy._animator->GetTrigger("Hit"));
    EXPECT_TRUE(Agent().isStopped());
    // The crawl begins about one second after the hit: not yet at 0.9 s, but at 1.1 s both the
    // speed and the animator flag have changed.
    Seconds(0.9f);
    EXPECT_FALSE(enemy._animator->GetBool("Crawl"));
    Seconds(0.2f);
    EXPECT_EQ(Agent().speed, 0.6f);
    EXPECT_TRUE(enemy._animator->GetBool("Crawl"));
    legs.OnHit();
    EXPECT_EQ(enemy.currentHealth, 50);
    Seconds(1.5f);  // 2.6 s after the first hit: the halt of that one is over
    EXPECT_FALSE(Agent().isStopped());
    EXPECT_TRUE(mover->moving());
}

TEST_F(CrawlTest, AKillingCrawlZoneHitCutsTheCrawlShort) {
    DamageManager& enemy = Walker(50);
    Part(enemy, 2).OnHit();
    EXPECT_EQ(enemy.currentHealth, 0);
    EXPECT_FALSE(mover->moving());
    // Well past the one second after which a surviving enemy would have begun to crawl.
    Seconds(1.5f);
    EXPECT_NE(Agent().speed, 0.6f) << "the pending crawl steps were stopped with the mover";
    EXPECT_FALSE(enemy._animator->GetBool("Crawl"));
}

}  // namespace
}  // namespace kage::testing
