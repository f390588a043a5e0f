/*
 * Checks that a weapon holder takes on the equipped variant when it is activated. Melee kinds
 * switch between child objects, while the bow keeps its object and changes the material of its
 * mesh. The tests store the equipped variant in an in-memory profile, build the holder hidden with
 * MakeHolder and then activate it, so the component finds both the profile and its own fields
 * ready.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "game/armory/WeaponSkin.h"
#include "game/profile/PlayerPrefsManager.h"
#include "platform/kv/MemoryKeyValueStore.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

class WeaponSkinTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Use(std::make_unique<platform::MemoryKeyValueStore>());
    }

    // A holder of `kind` with five variants, of which the scene shows only variant 0.
    static WeaponSkin& MakeHolder(SelectedWeaponType kind, GameObject*& holder) {
        // The holder goes back to the caller through the reference and is still hidden, which
        // leaves time to set further fields, such as the bow's mesh and materials, before
        // activation.
        holder = &GameObject::Create("holder");
        holder->SetActive(false);
        auto& skin = holder->AddComponent<WeaponSkin>();
        skin.weaponType = kind;
        for (int i = 0; i < 5; ++i) {
            GameObject& variant = holder->CreateChild("variant_" + std::to_string(i));
            variant.SetActive(i == 0);
            skin.weapons.emplace_back(variant);
        }
        return skin;
    }

    // Lists every visible variant instead of the first one, so a variant 0 left on beside variant
    // 3 would come back as {0, 3} and fail.
    [[nodiscard]] static std::vector<int> Shown(const WeaponSkin& skin) {
        std::vector<int> shown;
        for (size_t i = 0; i < skin.weapons.size(); ++i) {
            if (skin.weapons[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
};

TEST_F(WeaponSkinTest, AMeleeHolderShowsTheEquippedVariantInPlaceOfVariantZero) {
    struct Case {
        int equipped;
        std::vector<int> shown;
    };
    // With 3 equipped, variant 0 has to go and variant 3 has to appear. With 0 equipped, the
    // variant the scene already shows must survive the switch.
    for (const Case& c : {Case{3, {3}}, Case{0, {0}}}) {
        SCOPED_TRACE(c.equipped);
        PlayerPrefsManager::SetCurrentlySelectedSword(c.equipped);
        GameObject* holder = nullptr;
        WeaponSkin& skin = MakeHolder(SelectedWeaponType::Sword, holder);
        holder->SetActive(true);
        EXPECT_EQ(Shown(skin), c.shown);
    }
}

TEST_F(WeaponSkinTest, TheBowTakesTheEquippedVariantsMaterialEachTimeItIsShown) {
    GameObject* holder = nullptr;
    WeaponSkin& skin = MakeHolder(SelectedWeaponType::Bow, holder);
    auto& mesh = holder->CreateChild("bowMesh").AddComponent<Renderer>();
    skin.bowMesh = mesh;
    for (int i = 0; i < 5; ++i) skin.bowMats.push_back(std::make_shared<Material>());
    PlayerPrefsManager::SetCurrentlySelectedBow(2);
    holder->SetActive(true);
    EXPECT_EQ(mesh.material(), skin.bowMats[2]);
    EXPECT_EQ(Shown(skin), std::vector<int>{0});  // the bow's variants are materials, not objects

    // The new choice is stored while the holder is hidden, so material 4 can only arrive if
    // activation reads the profile again rather than keeping material 2.
    holder->SetActive(false);
    PlayerPrefsManager::SetCurrentlySelectedBow(4);
    holder->SetActive(true);
    EXPECT_EQ(mesh.material(), skin.bowMats[4]);
}

}  // namespace
}  // namespace kage::testing
