#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "tests/game/store/AdsFixture.h"

namespace kage {
namespace {

using testing::AdsTest;

// Both managers as the boot scene's builder makes them: one root object each, default fields.
TEST_F(AdsTest, BothManagersWorkWithDefaultsWhenTheirSceneLoads) {
    SceneManager::Register("Boot", [](Scene& scene) {
        GameObject::Create("AdsManager", scene).AddComponent<AdsManager>();
        GameObject::Create("AnalyticsManager", scene).AddComponent<AnalyticsManager>();
    });
    SceneManager::LoadScene("Boot");
    Frames(2);
    ASSERT_TRUE(AdsManager::Instance);
    ASSERT_TRUE(AnalyticsManager::Instance);
    EXPECT_TRUE(AnalyticsManager::Instance->serviceInitialized);

    AdsManager::Instance->InitializeAds();
    Seconds(1);
    AdsManager::Instance->ShowInterstitialAdIfReady();
    EXPECT_EQ(EventsNamed("ad_revenue").size(), 1u);
}

}  // namespace
}  // namespace kage
