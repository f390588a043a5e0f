/*
 * Checks the factor by which the equipped weapon variant scales a melee blow. The tests equip a
 * variant through PlayerPrefsManager and then ask WeaponDamage::Scale for a weapon kind, with an
 * in-memory store between the two. Kinds without a rated variant to read get a scale of 1, which
 * leaves the blow unchanged.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/PlayerPrefs.h"
#include "game/armory/WeaponDamage.h"
#include "game/profile/PlayerPrefsManager.h"
#include "platform/kv/MemoryKeyValueStore.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

class WeaponDamageTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Use(std::make_unique<platform::MemoryKeyValueStore>());
    }
};

// The equipped variant's damage level over the first rated variant's (0.5 for every kind).
TEST_F(WeaponDamageTest, TheEquippedVariantsDamageLevelScalesItsKindsBlow) {
    // The number in a row's name is the variant's level, and the scale is that level over 0.5: axe
    // 2 gives 0.6 / 0.5 = 1.2 and club 5 gives 0.9 / 0.5 = 1.8. The kinds here run from 0 for
    // fists through 1 to 5 for the melee weapons to 6 for the bow.
    const struct {
        const char* what;
        void (*equip)(int);
        int variant;
        int weaponKind;
        float scale;
    } cases[] = {
        {"the starting axe", &PlayerPrefsManager::SetCurrentlySelectedAxe, 0, 1, 1},
        {"axe 2 (0.6)", &PlayerPrefsManager::SetCurrentlySelectedAxe, 2, 1, 1.2f},
        {"club 5 (0.9)", &PlayerPrefsManager::SetCurrentlySelectedClub, 5, 2, 1.8f},
        {"mace 3 (0.75)", &PlayerPrefsManager::SetCurrentlySelectedMace, 3, 3, 1.5f},
        {"sword 5 (0.95)", &PlayerPrefsManager::SetCurrentlySelectedSword, 5, 4, 1.9f},
        {"hammer 1 (0.5)", &PlayerPrefsManager::SetCurrentlySelectedHammer, 1, 5, 1},
        {"a hammer past the table", &PlayerPrefsManager::SetCurrentlySelectedHammer, 9, 5, 1},
        {"fists, whatever the axe", &PlayerPrefsManager::SetCurrentlySelectedAxe, 5, 0, 1},
        {"the bow has no melee blow", &PlayerPrefsManager::SetCurrentlySelectedBow, 4, 6, 1},
    };
    // The rows share one store, so what an earlier row equipped stays equipped. A row therefore
    // has to set the variant it depends on.
    for (const auto& c : cases) {
        c.equip(c.variant);
        EXPECT_FLOAT_EQ(WeaponDamage::Scale(c.weaponKind), c.scale) << c.what;
    }
}

TEST_F(WeaponDamageTest, EachKindReadsItsOwnEquippedVariant) {
    PlayerPrefsManager::SetCurrentlySelectedSword(5);
    EXPECT_FLOAT_EQ(WeaponDamage::Scale(4), 1.9f);
    EXPECT_FLOAT_EQ(WeaponDamage::Scale(1), 1) << "the axe is still the starting one";
}

}  // namespace
}  // namespace kage::testing
