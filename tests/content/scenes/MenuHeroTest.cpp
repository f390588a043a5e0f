// The menus' 3D hero in the real menu scene: the equipped character in its colours, carrying
// the weapon kind last equipped, seen by a main camera that exists only while a stage shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/MenuScene.h"
#include "content/world/CharacterLooks.h"
#include "content/world/WeaponModel.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/armory/HeroWeapon.h"
#include "game/menus/CanvasHandler.h"
#include "game/profile/MenuNames.h"
#include "game/profile/PlayerPrefsManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

using Kind = SelectedWeaponType;

// Each test stores a character and a weapon in the profile, loads the menu scene and inspects the
// resulting object tree. Lookups go by object name: Find() narrows the search to one screen,
// ShownHero() picks the active character on it, and HeldWeapons() and ColourOf() read the bones
// below that hero. The profile has to be set before OpenMenus(), because the helpers only read
// what the loaded scene shows.
class MenuHeroTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterContent();
    }

    static void OpenMenus() {
        SceneManager::LoadScene(content::kMenuSceneName);
        // Lets the new scene run before anything is looked up. The first test calls this once per
        // case, loading the scene afresh each time.
        Frames(3);
    }

    // The one shown hero under `stageOwner` ("mainMenuScreen", "characterSelection").
    static GameObject* ShownHero(std::string_view stageOwner) {
        // The loop goes on after a match so that a second active hero is reported and not
        // overlooked. The result is null when none is active.
        GameObject* shown = nullptr;
        for (int i = 0; i < content::kCharacterCount; ++i) {
            GameObject* hero = Find(std::string(stageOwner), "character_" + std::to_string(i));
            if (hero != nullptr && hero->activeInHierarchy()) {
                EXPECT_EQ(shown, nullptr) << "two heroes shown";
                shown = hero;
            }
        }
        return shown;
    }

    // The first object named `name` at or below `root`, depth first.
    static GameObject* Below(GameObject* root, std::string_view name) {
        // A null root comes straight back as null, so Find() can chain two searches even when the
        // canvas or the screen is missing.
        if (root == nullptr || root->name == name) return root;
        for (const auto& child : root->children()) {
            if (GameObject* found = Below(child.get(), name)) return found;
        }
        return nullptr;
    }

    static GameObject* Find(const std::string& owner, const std::string& name) {
        // Searching inside the owner matters because both stages use the same names, such as
        // character_1, for their heroes.
        return Below(Below(GameObject::Find("Canvas"), owner), name);
    }

    // The names of the shown weapon models in `hand` of `hero`, with how many renderers each has.
    static std::vector<std::string> HeldWeapons(GameObject& hero, std::string_view hand) {
        std::vector<std::string> held;
        GameObject* bone = Below(&hero, hand);
        // A hero without that bone reads as holding nothing.
        if (bone == nullptr) return held;
        for (const auto& child : bone->children()) {
            // Only direct children of the hand are considered. "look" is the bone's own mesh, the
            // one ColourOf() reads, and would otherwise be listed as a weapon.
            if (!child->activeInHierarchy() || child->name == "look") continue;
            if (child->GetComponentsInChildren<MeshRenderer>().empty()) continue;
            held.push_back(child->name);
        }
        return held;
    }

    static Color ColourOf(GameObject& hero, std::string_view bone) {
        // Bone, look and renderer are followed one by one, and a gap at any of them gives a
        // default Color instead of a null access.
        GameObject* b = Below(&hero, bone);
        Transform* look = b != nullptr ? b->transform().Find("look") : nullptr;
        auto* renderer = look != nullptr ? look->gameObject().GetComponent<MeshRenderer>() : nullptr;
        return renderer != nullptr ? renderer->material()->color : Color{};
    }
};

TEST_F(MenuHeroTest, TheMainMenuShowsTheEquippedCharacterInItsColoursWithTheCarriedWeapon) {
    struct Case {
        int character;
        Kind kind;
        std::string_view hand;
    };
    // Character and weapon both change with every case, so a hero or model left over from the
    // previous load would show. The bow is the one weapon here expected in the left hand.
    for (const Case c : {Case{0, Kind::Axe, "Hand_R"}, Case{2, Kind::Sword, "Hand_R"},
                         Case{3, Kind::Bow, "Hand_L"}, Case{1, Kind::Hammer, "Hand_R"}}) {
        SCOPED_TRACE(c.character);
        PlayerPrefsManager::SetCurrentlySelectedCharacter(c.character);
        HeroWeapon::Set(c.kind);
        OpenMenus();
        GameObject* hero = ShownHero("mainMenuScreen");
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->name, "character_" + std::to_string(c.character));
        // Comparing the whole list demands exactly one model in the hand, not merely that the
        // right one is among them.
        EXPECT_EQ(HeldWeapons(*hero, c.hand), std::vector<std::string>{content::WeaponModelName(c.kind)});
        const std::string_view other = c.hand == "Hand_R" ? "Hand_L" : "Hand_R";
        EXPECT_TRUE(HeldWeapons(*hero, other).empty());
        // The look table is indexed by the same number that is stored in the profile and ends the
        // hero's name.
        const content::CharacterLook& look = content::kCharacterLooks[static_cast<size_t>(c.character)];
        EXPECT_EQ(ColourOf(*hero, "Chest"), look.costume);
        EXPECT_EQ(ColourOf(*hero, "Hips"), look.trim);
        ASSERT_NE(Camera::main(), nullptr);
    }
}

TEST_F(MenuHeroTest, TheCameraIsTheMainOneOnlyWhileAStageShowsAndTheCharacterScreenShowsTheBrowsedOne) {
    // Character 1 and not 0, so that a screen which simply showed its first hero would fail the
    // name check at the end.
    PlayerPrefsManager::SetCurrentlySelectedCharacter(1);
    HeroWeapon::Set(Kind::Mace);
    OpenMenus();
    ASSERT_NE(Camera::main(), nullptr);
    CanvasHandler* menus = CanvasHandler::instance.get();
    ASSERT_NE(menus, nullptr);

    menus->ShowMenu(MenuNames::GEAR_SELECTION);
    // The camera and heroes are read only after frames have passed, giving the menu change time to
    // take effect.
    Frames(2);
    EXPECT_EQ(Camera::main(), nullptr);  // the armory stays a canvas
    EXPECT_EQ(ShownHero("mainMenuScreen"), nullptr);

    menus->ShowMenu(MenuNames::CHARACTER_SELECTION);
    Frames(2);
    ASSERT_NE(Camera::main(), nullptr);
    GameObject* hero = ShownHero("characterSelection");
    ASSERT_NE(hero, nullptr);
    // Nothing has been browsed yet, so the character screen has to open on the equipped character,
    // with the equipped weapon in hand as well.
    EXPECT_EQ(hero->name, "character_1");
    EXPECT_EQ(HeldWeapons(*hero, "Hand_R"), std::vector<std::string>{"mace"});
}

}  // namespace
}  // namespace kage
