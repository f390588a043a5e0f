/*
 * Checks that activating the hero takes the selected character from the profile and puts the
 * material of that index on the body mesh. The selection travels through PlayerPrefsManager, so
 * the fixture installs an in-memory store first. The test stores each selection while the hero is
 * inactive and then activates it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "game/armory/NinjaSkinSelector.h"
#include "game/profile/PlayerPrefsManager.h"
#include "platform/kv/MemoryKeyValueStore.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

class NinjaSkinSelectorTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Use(std::make_unique<platform::MemoryKeyValueStore>());
    }
};

TEST_F(NinjaSkinSelectorTest, EachActivationDressesTheHeroInTheEquippedCharacter) {
    GameObject& hero = GameObject::Create("hero");
    // Built inactive, so the first activation already finds the mesh and all four materials in
    // place.
    hero.SetActive(false);
    auto& body = hero.CreateChild("body").AddComponent<Renderer>();
    auto& skin = hero.AddComponent<NinjaSkinSelector>();
    skin.mesh = body;
    for (int i = 0; i < 4; ++i) {
        skin.mats.push_back(std::make_shared<Material>());
        skin.mats.back()->name = "ninja_" + std::to_string(i);
    }

    PlayerPrefsManager::SetCurrentlySelectedCharacter(2);
    hero.SetActive(true);
    EXPECT_EQ(skin.value, 2);
    EXPECT_EQ(body.material(), skin.mats[2]);

    // A second activation has to read the profile again: the body moves from mats[2] to mats[1].
    hero.SetActive(false);
    PlayerPrefsManager::SetCurrentlySelectedCharacter(1);
    hero.SetActive(true);
    EXPECT_EQ(body.material(), skin.mats[1]);
}

}  // namespace
}  // namespace kage::testing
