// The fighting hero wears what the player chose in the menus: the equipped character's colours
// on its body and, in each hand, the equipped variant of the weapon it takes up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/HeroLook.h"
#include "content/templates/HeroTemplate.h"
#include "content/world/CharacterLooks.h"
#include "content/world/WeaponSkins.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rig.h"
#include "game/armory/WeaponCategory.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/character/ItemManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

using Kind = SelectedWeaponType;

class HeroLookTest : public EngineTest {
  protected:
    // Stored choices must be set before this is called, because dressing the hero applies them.
    // The body is built first, since dressing works on its parts, and one frame then lets the
    // components start.
    static GameObject& DressedHero() {
        GameObject& hero = GameObject::Create("hero");
        content::BuildHero(hero);
        content::DressHero(hero);
        Frames(1);
        return hero;
    }
    // A piece without a renderer or material gives the default colour, so a missing one shows up
    // as a failed comparison and not as a crash.
    static Color ColourOf(const GameObject& piece) {
        const auto* renderer = piece.GetComponent<MeshRenderer>();
        return renderer != nullptr && renderer->material() ? renderer->material()->color : Color{};
    }
    // The bone's visible piece is its child named "look". Both the bone and that child must exist,
    // as neither is checked.
    static Color BoneColour(GameObject& hero, const char* bone) {
        return ColourOf(hero.GetComponent<Rig>()->bone(bone)->Find("look")->gameObject());
    }
    // The item's children that are shown.
    static std::vector<std::string> Shown(const GameObject& item) {
        std::vector<std::string> shown;
        for (const auto& child : item.children()) {
            // Looks at the child's own switch, so the answer does not depend on whether the item
            // or the hand above it is active.
            if (child->activeSelf()) shown.push_back(child->name);
        }
        return shown;
    }
};

TEST_F(HeroLookTest, TheEquippedVariantAndCharacterShapeWhatTheHeroHoldsAndWears) {
    // One row per outfit. The variant and character are indices into the metal and look tables,
    // and the item and metal piece are the object names to search for under the hand.
    struct Case {
        Kind kind;
        int variant;
        int character;
        const char* item;
        const char* metalPiece;  // the piece forged in the variant's metal
        ItemKind equip;
    };
    const Case cases[] = {
        {Kind::Sword, 0, 0, "Sword", "blade", ItemKind::Sword},
        {Kind::Sword, 3, 2, "Sword", "blade", ItemKind::Sword},
        {Kind::Axe, 4, 1, "Axe", "head", ItemKind::Axe},
        {Kind::Club, 2, 3, "Club", "band", ItemKind::Club},
        {Kind::Mace, 1, 0, "Mace", "head", ItemKind::Mace},
        {Kind::Hammer, 4, 2, "Hammer", "head", ItemKind::Hammer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.variant));
        // Each row builds another hero in the same test, so the reset comes first, and only then
        // are the row's choices stored and the hero made from them.
        Runtime::Reset();
        WeaponCategory::Of(c.kind)->setEquipped(c.variant);
        PlayerPrefsManager::SetCurrentlySelectedCharacter(c.character);
        GameObject& hero = DressedHero();
        hero.GetComponent<ItemManager>()->EquipWeapon(c.equip);
        Frames(1);
        GameObject& item = hero.GetComponent<Rig>()->bone("Hand_R")->Find(c.item)->gameObject();
        // The equipped variant is a direct index: variant 3 takes the fourth metal. It must stay
        // within the table.
        const content::WeaponMetal& metal = content::kWeaponMetals[static_cast<size_t>(c.variant)];
        // Comparing the whole list demands exactly one visible variant, so a second one left
        // switched on fails as surely as the wrong one. It is fatal because the next line searches
        // for that child by name.
        ASSERT_EQ(Shown(item), std::vector<std::string>{metal.name});
        EXPECT_EQ(ColourOf(item.transform().Find(metal.name)->Find(c.metalPiece)->gameObject()),
                  metal.color);
        const content::CharacterLook& look = content::kCharacterLooks[static_cast<size_t>(c.character)];
        // One look colours different bones differently, the costume on the chest and the trim on
        // the hips, so both are checked to catch a swap.
        EXPECT_EQ(BoneColour(hero, "Chest"), look.costume);
        EXPECT_EQ(BoneColour(hero, "Hips"), look.trim);
    }
}

TEST_F(HeroLookTest, TheBowsStaveTakesTheVariantsMaterialWhenTakenInHand) {
    WeaponCategory::Of(Kind::Bow)->setEquipped(3);
    GameObject& hero = DressedHero();
    GameObject& bow = hero.GetComponent<Rig>()->bone("Hand_L")->Find("Bow")->gameObject();
    // Unlike the other weapons, the bow has one stave whose material changes. The same object is
    // therefore read after both equips.
    GameObject& stave = bow.transform().Find("stave")->gameObject();
    hero.GetComponent<ItemManager>()->EquipWeapon(ItemKind::Bow);
    Frames(1);
    ASSERT_TRUE(bow.activeInHierarchy());
    EXPECT_EQ(ColourOf(stave), content::kWeaponMetals[3].color);
    EXPECT_EQ(stave.GetComponent<MeshRenderer>()->material()->name, "bow_crimson");
    // Equipped again after a visit to the armory, the bow follows the new choice.
    hero.GetComponent<ItemManager>()->UnequipBothHands();
    // The choice changes while the hands are empty, and the hero is not dressed again. The new
    // colour can only come from equipping, which must read the choice each time.
    WeaponCategory::Of(Kind::Bow)->setEquipped(1);
    hero.GetComponent<ItemManager>()->EquipWeapon(ItemKind::Bow);
    Frames(1);
    EXPECT_EQ(ColourOf(stave), content::kWeaponMetals[1].color);
}

TEST_F(HeroLookTest, AnUnknownCharacterDressesTheFirst) {
    // Indices start at 0, so the count itself is the first value past the end of the table.
    PlayerPrefsManager::SetCurrentlySelectedCharacter(content::kCharacterCount);
    GameObject& hero = DressedHero();
    EXPECT_EQ(BoneColour(hero, "Chest"), content::kCharacterLooks[0].costume);
    EXPECT_EQ(BoneColour(hero, "Hips"), content::kCharacterLooks[0].trim);
}

}  // namespace
}  // namespace kage::testing
