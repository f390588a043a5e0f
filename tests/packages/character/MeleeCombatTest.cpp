/*
 * Checks the hero's melee swings from button press to lost hit points, and the block that goes
 * with the weapons. SwingAt plays one whole swing in a new scene and reports what it did, which
 * lets the reach test run its cases over all five weapons. The other tests stop in the middle of a
 * swing to look at its state, put a wall in the way or hold the block button. Expected damage is
 * read from MeleeSpec, so tuning a weapon's damage does not break them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "packages/character/ItemManager.h"
#include "packages/character/MeleeCombat.h"
#include "tests/packages/character/HeroFixture.h"

namespace kage::testing {
namespace {

struct Weapon {
    const char* name;
    ItemKind item;
    int kind;  // the animator's
};
// Item and number in a row must mean the same weapon: the item is what the hero equips, the number
// picks the spec from which distances and damage are worked out.
constexpr Weapon kWeapons[] = {{"axe", ItemKind::Axe, 1},
                               {"club", ItemKind::Club, 2},
                               {"mace", ItemKind::Mace, 3},
                               {"sword", ItemKind::Sword, 4},
                               {"hammer", ItemKind::Hammer, 5}};

// Swings once at a dummy placed `distance` m away at `angle` degrees off the hero's facing;
// returns the hit points it lost and the zone the blow landed on.
struct Outcome {
    int lost = 0;
    // Stays "none" when no hit is reported, which is how a miss shows.
    std::string zone = "none";
};

class MeleeTest : public HeroTest {
  protected:
    static Outcome SwingAt(const Weapon& w, bool heavy, float distance, float angle);
};

// Expects an empty world, since it lays the ground and makes the hero itself; callers reset the
// runtime first. The result is filled in two ways: the zone by the hit event, the loss from the
// dummy's health once the swing is over.
Outcome MeleeTest::SwingAt(const Weapon& w, bool heavy, float distance, float angle) {
    HeroTest::Ground();
    GameObject& hero = HeroTest::Hero();
    hero.GetComponent<ItemManager>()->EquipWeapon(w.item);
    const float a = angle * Mathf::Deg2Rad;
    HealthController& dummy =
        HeroTest::Dummy("dummy", {distance * std::sin(a), 0, distance * std::cos(a)});
    Outcome out;
    hero.GetComponent<MeleeCombat>()->onHit.Add(
        [&out](const MeleeHit& hit) { out.zone = ToString(hit.damage.zone); });
    HeroTest::InputOf(hero).Press(heavy ? HeroButton::HeavyAttack : HeroButton::LightAttack);
    // Long enough for the slowest swing to finish, so a miss is not just a blow still on its way.
    EngineTest::Seconds(2);
    out.lost = dummy.maxHealth - dummy.currentHealth;
    return out;
}

TEST_F(MeleeTest, EachWeaponHitsWithinItsReachAndArcOnly) {
    for (const Weapon& w : kWeapons) {
        const MeleeWeaponSpec& spec = MeleeSpec(w.kind);
        struct Case {
            const char* what;
            bool heavy;
            float distance, angle;
            int lost;
            const char* zone;
        };
        // Head blows count one and a half times, rounded to the nearest point: a heavy damage of
        // 25 would give 37.5 and so 38.
        const int heavyHead = static_cast<int>(std::lround(spec.heavyDamage * 1.5f));
        // Distances run to the dummy's centre, while the blow meets its body sooner; so reach +
        // 0.25 still hits and reach + 0.6 does not. The arc is the full width, half of it on
        // either side: an arc of 90 would hit at 40 degrees and miss at 50.
        const Case cases[] = {
            {"light, straight ahead at the edge of reach", false, spec.reach + 0.25f, 0,
             spec.lightDamage, "body"},
            {"heavy lands on the head", true, spec.reach * 0.7f, 0, heavyHead, "head"},
            {"just inside the arc", false, 1.0f, spec.arc * 0.5f - 5, spec.lightDamage, "body"},
            {"just outside the arc", false, 1.0f, spec.arc * 0.5f + 5, 0, "none"},
            {"out of reach", false, spec.reach + 0.6f, 0, 0, "none"},
            {"behind", true, 1.0f, 180, 0, "none"},
        };
        for (const Case& c : cases) {
            Runtime::Reset();
            const Outcome got = SwingAt(w, c.heavy, c.distance, c.angle);
            EXPECT_EQ(got.lost, c.lost) << w.name << ": " << c.what;
            EXPECT_EQ(got.zone, c.zone) << w.name << ": " << c.what;
        }
    }
}

TEST_F(MeleeTest, TheBlowLandsAtTheSwingsHitMomentNotAtThePress) {
    Ground();
    GameObject& hero = Hero();
    hero.GetComponent<ItemManager>()->EquipWeapon(ItemKind::Hammer);
    HealthController& dummy = Dummy("dummy", {0, 0, 1.2f});
    InputOf(hero).Press(HeroButton::LightAttack);
    Seconds(0.3f);  // the hammer winds up for most of a second
    EXPECT_EQ(dummy.currentHealth, 100);
    EXPECT_TRUE(hero.GetComponent<MeleeCombat>()->attacking());
    InputOf(hero).Press(HeroButton::LightAttack);  // mid-swing: ignored
    Seconds(2);
    // Had the second press been queued or restarted the swing, the loss or its moment would
    // differ; exactly one light blow may be missing from the 100.
    EXPECT_EQ(dummy.currentHealth, 100 - MeleeSpec(5).lightDamage) << "one blow only";
}

// A blow taken while the hammer comes down: a light one hurts but the swing still lands; a
// heavy one ends the swing without a strike, and the hero may swing again at once.
TEST_F(MeleeTest, ALightBlowDoesNotBreakASwingUnderWayAHeavyOneDoes) {
    for (const bool heavy : {false, true}) {
        Runtime::Reset();
        Ground();
        GameObject& hero = Hero();
        hero.GetComponent<ItemManager>()->EquipWeapon(ItemKind::Hammer);
        HealthController& dummy = Dummy("dummy", {0, 0, 1.2f});
        auto& melee = *hero.GetComponent<MeleeCombat>();
        InputOf(hero).Press(HeroButton::LightAttack);
        Seconds(0.3f);
        Damage blow;
        blow.value = 10;
        blow.heavy = heavy;
        // The dummy is named as the sender, so the blow comes from in front of the hero. He is not
        // blocking and takes the full 10.
        blow.sender = &dummy.gameObject();
        EXPECT_EQ(hero.GetComponent<HealthController>()->TakeDamage(blow), 10);
        // Checked right after the blow with no frame between, so a heavy hit has to end the swing
        // inside TakeDamage itself.
        EXPECT_EQ(melee.attacking(), !heavy) << (heavy ? "heavy" : "light");
        Seconds(2);
        EXPECT_EQ(dummy.currentHealth, heavy ? 100 : 100 - MeleeSpec(5).lightDamage) << (heavy ? "heavy" : "light");
        // Attack reports whether a swing began; true here means that neither the finished nor the
        // broken swing left the hero stuck.
        EXPECT_TRUE(melee.Attack(false)) << "the hero can swing again";
    }
}

TEST_F(MeleeTest, AWallBetweenShieldsTheFoe) {
    Ground();
    GameObject& hero = Hero();
    hero.GetComponent<ItemManager>()->EquipWeapon(ItemKind::Sword);
    // Fills z from 0.75 to 0.85 and stands 2 m high from the ground, between the hero at 0 and the
    // dummy at 1.4.
    Block("fence", {0, 1, 0.8f}, {3, 2, 0.1f});
    HealthController& dummy = Dummy("dummy", {0, 0, 1.4f});
    InputOf(hero).Press(HeroButton::LightAttack);
    Seconds(1.5f);
    EXPECT_EQ(dummy.currentHealth, 100);
}

TEST_F(MeleeTest, BlockNeedsTheSwordOrTheShield) {
    struct Case {
        const char* what;
        ItemKind weapon;
        float after;  // seconds after the equip
        bool blocks;
    };
    // The sword blocks by itself, the axe only through its shield, which is still on its way at
    // 0.1 s and in hand at 0.7 s. Mace and bow wait as long and must still not block.
    const Case cases[] = {
        {"sword at once", ItemKind::Sword, 0, true},
        {"axe before its shield", ItemKind::Axe, 0.1f, false},
        {"axe with its shield", ItemKind::Axe, 0.7f, true},
        {"mace never", ItemKind::Mace, 0.7f, false},
        {"bow never", ItemKind::Bow, 0.7f, false},
    };
    for (const Case& c : cases) {
        Runtime::Reset();
        Ground();
        GameObject& hero = Hero();
        hero.GetComponent<ItemManager>()->EquipWeapon(c.weapon);
        // Held from before the shield arrives, so the block must begin by itself once there is
        // something to block with.
        InputOf(hero).SetBlockHeld(true);
        Seconds(c.after);
        // Gives the controls a frame to act on the held button even in the case that waits 0 s.
        Frames(1);
        auto& health = *hero.GetComponent<HealthController>();
        EXPECT_EQ(health.blocking, c.blocks) << c.what;
        // A blow from the front: a block takes a fifth of it.
        GameObject& foe = GameObject::Create("foe");
        foe.transform().localPosition = {0, 0, 1};
        Damage d;
        d.value = 50;
        d.sender = &foe;
        EXPECT_EQ(health.TakeDamage(d), c.blocks ? 10 : 50) << c.what;
    }
}

}  // namespace
}  // namespace kage::testing
