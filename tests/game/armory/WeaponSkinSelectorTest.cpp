/*
 * Checks that choosing a slot in a weapon row gives that slot its second sprite and returns the
 * others to their first. The fixture fills the selector's five separate image and sprite fields in
 * a loop and keeps the images in slot order. Looks() then reads the whole row back as one list, so
 * a single comparison covers the chosen slot and its neighbours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/armory/WeaponSkinSelector.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

using Strings = std::vector<std::string>;

class SkinSelectorTest : public EngineTest {
  protected:
    Ref<WeaponSkinSelector> row;
    std::vector<Ref<Image>> slots;

    void SetUp() override {
        EngineTest::SetUp();
        GameObject& object = GameObject::Create("row");
        auto& selector = object.AddComponent<WeaponSkinSelector>();
        // The two arrays run in the same slot order and hold five entries each, so kSlots must not
        // exceed five. Entry 0 of a sprite list is the normal look and entry 1 the chosen one.
        Ref<Image>* images[] = {&selector.skinOne, &selector.skinTwo, &selector.skinThree,
                                &selector.skinFour, &selector.skinFive};
        Strings* looks[] = {&selector.skinOneSprites, &selector.skinTwoSprites,
                            &selector.skinThreeSprites, &selector.skinFourSprites,
                            &selector.skinFiveSprites};
        for (int i = 0; i < WeaponSkinSelector::kSlots; ++i) {
            *images[i] = object.CreateChild("slot").AddComponent<Image>();
            *looks[i] = {"normal" + std::to_string(i), "chosen" + std::to_string(i)};
            slots.push_back(*images[i]);
        }
        row = selector;
    }

    [[nodiscard]] Strings Looks() const {
        Strings looks;
        for (const auto& slot : slots) looks.push_back(slot->sprite);
        return looks;
    }
};

TEST_F(SkinSelectorTest, TheChosenSlotAloneShowsItsSecondSpriteAndOtherIndexesChangeNothing) {
    // Slot 4 is chosen first so that choosing slot 1 has something to undo.
    row->OnClick_SelectSkin(4);
    row->OnClick_SelectSkin(1);
    const Strings one = {"normal0", "chosen1", "normal2", "normal3", "normal4"};
    EXPECT_EQ(Looks(), one);

    // One past the last slot and one before the first: slot 1 must stay chosen, not merely keep
    // the others normal.
    for (int outside : {5, -1}) {
        row->OnClick_SelectSkin(outside);
        EXPECT_EQ(Looks(), one);
    }
}

}  // namespace
}  // namespace kage::testing
