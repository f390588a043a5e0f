/*
 * Plays one scripted fight twice and demands the same result, as a guard on the simulation being
 * deterministic. Fight steers the hero through his controls past a pillar and between two dummies,
 * and writes the blows and the final state into one string. Comparing two strings then covers
 * order, zones, damage and positions at once.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "packages/character/ItemManager.h"
#include "packages/character/MeleeCombat.h"
#include "tests/packages/character/HeroFixture.h"

namespace kage::testing {
namespace {

class ScriptedFightTest : public HeroTest {
  protected:
    // A fight through the hero's controls; the trace of every blow and where all ended.
    static std::string Fight() {
        // Both runs must start from an empty world, or the second would meet leftovers of the
        // first.
        Runtime::Reset();
        Ground();
        Block("pillar", {1.5f, 1, 3}, {0.6f, 2, 0.6f});
        GameObject& hero = Hero();
        HealthController& a = Dummy("a", {0.5f, 0, 6});
        HealthController& b = Dummy("b", {-2, 0, 7});
        std::ostringstream trace;
        hero.GetComponent<MeleeCombat>()->onHit.Add([&trace](const MeleeHit& h) {
            trace << h.target->name << ' ' << ToString(h.damage.zone) << ' ' << h.taken << ';';
        });
        hero.GetComponent<ItemManager>()->EquipWeapon(ItemKind::Sword);
        Walk(hero, Vector3{0.3f, 0, 1}.normalized(), 1.1f);
        for (int i = 0; i < 3; ++i) {
            InputOf(hero).Press(i == 1 ? HeroButton::HeavyAttack : HeroButton::LightAttack);
            Seconds(0.7f);
        }
        Walk(hero, Vector3{-1, 0, 0.4f}.normalized(), 0.5f);
        for (int i = 0; i < 3; ++i) {
            InputOf(hero).Press(HeroButton::LightAttack);
            Seconds(0.7f);
        }
        const Vector3 p = hero.transform().position();
        // The stream prints six significant digits, so a smaller drift in the hero's position goes
        // unseen unless it changes a blow.
        trace << "hero " << p.x << ',' << p.y << ',' << p.z << " a " << a.currentHealth << " b "
              << b.currentHealth;
        return trace.str();
    }
};

TEST_F(ScriptedFightTest, TheSameScriptGivesTheSameFight) {
    const std::string first = Fight();
    // Only a blow writes a semicolon. Without this check two fights in which nobody was hit could
    // pass as equal.
    EXPECT_NE(first.find(';'), std::string::npos) << "blows landed: " << first;
    EXPECT_EQ(Fight(), first);
}

}  // namespace
}  // namespace kage::testing
