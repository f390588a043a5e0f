/*
 * Checks that showing a popup plays the tweens below it from their start, at the first showing and
 * at later ones. The tweens do not play on enable, so one that is playing was started by
 * RestartTweenAnimations.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/menus/RestartTweenAnimations.h"
#include "packages/tween/TweenAnimation.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

using RestartTweenAnimationsTest = testing::EngineTest;

// A fade that does not start by itself, so only a restart plays it.
TweenAnimation& Fade(GameObject& object) {
    // The tween fades this image; the first numbers of from and to are the alpha, here 0 to 1.
    object.AddComponent<Image>();
    auto& tween = object.AddComponent<TweenAnimation>();
    tween.property = TweenProperty::Fade;
    tween.from = {0, 0, 0};
    tween.to = {1, 0, 0};
    tween.playOnEnable = false;
    return tween;
}

TEST_F(RestartTweenAnimationsTest, EveryShowingRestartsTheTweensAmongItsChildren) {
    GameObject& popup = GameObject::Create("popup");
    popup.SetActive(false);
    popup.AddComponent<RestartTweenAnimations>();
    GameObject& window = popup.CreateChild("window");
    TweenAnimation& shown = Fade(window);
    GameObject& hidden = window.CreateChild("hiddenBadge");
    hidden.SetActive(false);
    TweenAnimation& notShown = Fade(hidden);

    popup.SetActive(true);
    EXPECT_TRUE(shown.isPlaying());
    EXPECT_TRUE(notShown.isPlaying()) << "hidden ones are made ready for when they show";
    // Long enough for the fade to end, leaving alpha at 1. The 0 after the second showing
    // therefore proves a rewind.
    Seconds(1.1f);
    EXPECT_FALSE(shown.isPlaying());
    EXPECT_FLOAT_EQ(window.GetComponent<Image>()->color.a, 1);

    popup.SetActive(false);
    popup.SetActive(true);
    EXPECT_TRUE(shown.isPlaying());
    EXPECT_FLOAT_EQ(window.GetComponent<Image>()->color.a, 0);
}

}  // namespace
}  // namespace kage
