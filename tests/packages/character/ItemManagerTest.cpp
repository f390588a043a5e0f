/*
 * Checks what the hero holds after equip and unequip calls, both at once and after the delay with
 * which a shield follows a one-handed weapon. The table test gives a fresh hero one action, then
 * samples both hands as time passes. The second test looks at the item objects themselves, which
 * hang from the hands from the start and are switched on and off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "packages/character/ItemManager.h"
#include "tests/packages/character/HeroFixture.h"

namespace kage::testing {
namespace {

using ItemTest = HeroTest;

// Turns an empty hand into "-", so that the table can compare plain strings and a failure reads
// well. Area 0 holds the melee weapons, area 1 the bow and the shield.
std::string Held(const ItemManager& items, int area) {
    const Item* item = items.equipped(area);
    return item != nullptr ? ToString(item->kind) : "-";
}

TEST_F(ItemTest, EquipRules) {
    struct Case {
        const char* what;
        std::function<void(ItemManager&)> act;
        // What the hands hold at once, after 0.4 s and after 0.6 s.
        std::string now0, now1, early1, late0, late1;
    };
    const Case cases[] = {
        {"axe, shield after the delay", [](ItemManager& m) { m.EquipWeapon(ItemKind::Axe); }, "axe",
         "-", "-", "axe", "shield"},
        {"club", [](ItemManager& m) { m.EquipWeapon(ItemKind::Club); }, "club", "-", "-", "club",
         "shield"},
        {"sword", [](ItemManager& m) { m.EquipWeapon(ItemKind::Sword); }, "sword", "-", "-",
         "sword", "shield"},
        {"hammer", [](ItemManager& m) { m.EquipWeapon(ItemKind::Hammer); }, "hammer", "-", "-",
         "hammer", "shield"},
        {"mace gets no shield", [](ItemManager& m) { m.EquipWeapon(ItemKind::Mace); }, "mace", "-",
         "-", "mace", "-"},
        {"bow in the other hand at once", [](ItemManager& m) { m.EquipWeapon(ItemKind::Bow); }, "-",
         "bow", "bow", "-", "bow"},
        {"sword then at once mace: the sword's shield never comes",
         [](ItemManager& m) {
             // The unequip must also cancel the shield that the sword has already put on its way.
             // Otherwise it would turn up after about half a second beside the mace, which takes
             // none.
             m.EquipWeapon(ItemKind::Sword);
             m.UnequipBothHands();
             m.EquipWeapon(ItemKind::Mace);
         },
         "mace", "-", "-", "mace", "-"},
        {"unequip both hands",
         [](ItemManager& m) {
             // Fills both areas by position and clears them in the same frame, so the later
             // samples also show that nothing comes back.
             m.EquipItemToArea(3, 0);
             m.EquipItemToArea(5, 1);
             m.UnequipBothHands();
         },
         "-", "-", "-", "-", "-"},
        {"unknown position and area change nothing",
         [](ItemManager& m) {
             // Position 7, position -1 and area 2 are all out of range; such calls must leave both
             // hands empty.
             m.EquipItemToArea(7, 0);
             m.EquipItemToArea(-1, 1);
             m.EquipItemToArea(2, 2);
         },
         "-", "-", "-", "-", "-"},
    };
    for (const Case& c : cases) {
        // A clean world for each case, so that no item or pending shield of the previous hero can
        // disturb the next.
        Runtime::Reset();
        GameObject& hero = Hero();
        auto& items = *hero.GetComponent<ItemManager>();
        c.act(items);
        EXPECT_EQ(Held(items, 0), c.now0) << c.what;
        EXPECT_EQ(Held(items, 1), c.now1) << c.what;
        // The waits add up: the samples are taken at 0.4 s and 0.6 s after the action, so a shield
        // has to arrive between the two.
        Seconds(0.4f);
        EXPECT_EQ(Held(items, 1), c.early1) << c.what;
        Seconds(0.2f);
        EXPECT_EQ(Held(items, 0), c.late0) << c.what;
        EXPECT_EQ(Held(items, 1), c.late1) << c.what;
    }
}

TEST_F(ItemTest, ItemsAreShownInTheirHandsOnlyWhileEquipped) {
    GameObject& hero = Hero();
    auto& items = *hero.GetComponent<ItemManager>();
    GameObject& sword = items.item(ItemKind::Sword)->gameObject();
    GameObject& bow = items.item(ItemKind::Bow)->gameObject();
    EXPECT_EQ(sword.parent()->name, "Hand_R");
    EXPECT_EQ(bow.parent()->name, "Hand_L");
    EXPECT_FALSE(sword.activeSelf());
    items.EquipWeapon(ItemKind::Sword);
    EXPECT_TRUE(sword.activeInHierarchy());
    // The number follows the weapon in hand: 4 for the sword, 6 for the bow.
    EXPECT_EQ(items.weaponKind(), 4);
    items.UnequipBothHands();
    items.EquipWeapon(ItemKind::Bow);
    EXPECT_FALSE(sword.activeSelf());
    EXPECT_TRUE(bow.activeInHierarchy());
    EXPECT_EQ(items.weaponKind(), 6);
}

}  // namespace
}  // namespace kage::testing
