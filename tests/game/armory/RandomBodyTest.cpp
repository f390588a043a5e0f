/*
 * Checks that each activation of a RandomBody picks one index into its materials and gives that
 * material to all the meshes of the group. MakeGroup builds the group hidden, and the tests then
 * switch it on to trigger a draw. The drawn index stays readable in value, which ties the meshes
 * to the material list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/armory/RandomBody.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

class RandomBodyTest : public EngineTest {
  protected:
    Ref<GameObject> group;
    Ref<RandomBody> body;
    std::vector<Ref<Renderer>> meshes;

    void MakeGroup(int materials) {
        GameObject& object = GameObject::Create("villagers");
        // Hidden until meshes and mats are filled, because the draw happens on activation.
        object.SetActive(false);
        auto& random = object.AddComponent<RandomBody>();
        for (int i = 0; i < 3; ++i) {
            meshes.emplace_back(
                object.CreateChild("mesh_" + std::to_string(i)).AddComponent<Renderer>());
        }
        random.meshes = meshes;
        for (int i = 0; i < materials; ++i) random.mats.push_back(std::make_shared<Material>());
        group = object;
        body = random;
    }
};

TEST_F(RandomBodyTest, EveryActivationDrawsAgainAndTheWholeGroupSharesTheDraw) {
    // A fixed seed makes the thirty draws repeatable. With even draws, the chance that one of
    // three materials stays away is about 3 * (2/3)^30, or 1 in 64,000.
    Random::InitState(7);
    MakeGroup(3);
    std::set<int> drawn;
    for (int activation = 0; activation < 30; ++activation) {
        group->SetActive(true);
        // Both bounds are asserted, not just expected, so a bad value ends the test before it is
        // used as an index below.
        ASSERT_GE(body->value, 0);
        ASSERT_LT(body->value, 3);
        for (const auto& mesh : meshes)
            ASSERT_EQ(mesh->material(), body->mats[static_cast<size_t>(body->value)]);
        drawn.insert(body->value);
        group->SetActive(false);
    }
    EXPECT_EQ(drawn.size(), 3u) << "each material comes up in thirty draws";
}

TEST_F(RandomBodyTest, AGroupWithOneMaterialAlwaysGetsIt) {
    MakeGroup(1);
    group->SetActive(true);
    EXPECT_EQ(body->value, 0);
    for (const auto& mesh : meshes) EXPECT_EQ(mesh->material(), body->mats[0]);
}

}  // namespace
}  // namespace kage::testing
