/*
 * Opens the results panel through delayed game-over calls and watches its active flag while the
 * clock is stepped. The HUD gets no other panel, so these calls must work with the rest
 * unassigned.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/missions/HudMenuManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

class HudGameOverTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        hud = &GameObject::Create("HudMenuManager").AddComponent<HudMenuManager>();
        results = &GameObject::Create("gameOverMenu");
        results->SetActive(false);
        hud->gameOverMenu = *results;
    }
    HudMenuManager* hud = nullptr;
    GameObject* results = nullptr;
};

TEST_F(HudGameOverTest, TheResultsOpenAfterTheDelayInGameTimeOnly) {
    hud->GameOver(3);
    Seconds(2.9f);
    EXPECT_FALSE(results->activeSelf());
    Time::timeScale = 0;  // paused: the delay waits
    Seconds(5);
    EXPECT_FALSE(results->activeSelf());
    Time::timeScale = 1;
    // 2.9 s counted before the freeze, so this step reaches 3.1 s and passes the delay of 3; the 5
    // frozen seconds add nothing.
    Seconds(0.2f);
    EXPECT_TRUE(results->activeSelf());
}

TEST_F(HudGameOverTest, EachCallOpensThePanelAgainAfterItsOwnDelay) {
    hud->GameOver(1);
    hud->GameOver(3);
    Seconds(1.1f);
    ASSERT_TRUE(results->activeSelf());
    results->SetActive(false);  // closed by hand: the later call still comes
    // Now 3.1 s after both calls, past the second one's delay.
    Seconds(2);
    EXPECT_TRUE(results->activeSelf());
}

}  // namespace
}  // namespace kage::testing
