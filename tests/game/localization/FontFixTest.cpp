/*
 * Checks that a label receives the font chosen in FontFix whenever its object is activated, and
 * not before.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localization/FontFix.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

using FontFixTest = testing::EngineTest;

TEST_F(FontFixTest, SetsTheLabelsFontEachTimeItIsShown) {
    auto& object = GameObject::Create("label");
    object.SetActive(false);
    auto& text = object.AddComponent<Text>();
    object.AddComponent<FontFix>().theFont = "Lohit Devanagari";
    EXPECT_EQ(text.font, "") << "nothing happens before it is shown";
    object.SetActive(true);
    EXPECT_EQ(text.font, "Lohit Devanagari");
    // Another font is set by hand, so the second activation has to apply the chosen one again
    // instead of relying on the first.
    text.font = "DejaVu Sans";
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(text.font, "Lohit Devanagari");
}

}  // namespace
}  // namespace kage
