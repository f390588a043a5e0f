/*
 * Checks that the Retry button of the no-internet popup runs one connection test per press and
 * reports the result through OnRetryAction. The fixture collects each reported result in a list,
 * so a doubled report is as visible as a missing one. The ad manager performs the test, so it has
 * to exist before the popup can report anything.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "game/boot/NoInternetPopup.h"
#include "tests/game/boot/BootFixture.h"

namespace kage {
namespace {

using platform::NetworkReachability;

class NoInternetPopupTest : public testing::BootTest {
  protected:
    GameObject* popup = nullptr;
    Button* retry = nullptr;
    std::vector<bool> results;

    void SetUp() override {
        BootTest::SetUp();
        MakeAdsManager();
        popup = &GameObject::Create("noInternetAvailablePopup");
        popup->SetActive(false);
        retry = &popup->CreateChild("retryButton").AddComponent<Button>();
        auto& component = popup->AddComponent<NoInternetPopup>();
        component.retryButton = retry;
        component.OnRetryAction.Add([this](bool online) { results.push_back(online); });
    }
};

TEST_F(NoInternetPopupTest, OnePressRunsOneTestHoweverOftenThePopupWasShown) {
    // Invoke calls the button's listeners directly, so only the popup itself can keep a hidden
    // press from testing.
    popup->SetActive(true);
    popup->SetActive(false);
    retry->onClick.Invoke();
    EXPECT_TRUE(results.empty()) << "a hidden popup does not test";

    popup->SetActive(true);
    popup->SetActive(false);
    // By now the popup has been shown three times. Listeners piling up with each showing would put
    // more than one result in the list.
    popup->SetActive(true);
    ASSERT_TRUE(retry->Press());
    EXPECT_EQ(results, std::vector<bool>{true});

    network->Set(NetworkReachability::NotReachable);
    ASSERT_TRUE(retry->Press());
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(NoInternetPopupTest, WithoutAnAdManagerAPressReportsNothingAndLogsWhy) {
    Destroy(AdsManager::Instance->gameObject());
    // The ad manager is gone only after a frame has passed.
    Frames(1);
    popup->SetActive(true);
    ASSERT_TRUE(retry->Press());
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Debug::Contains("NoInternetPopup: no ad manager to test the connection with"));
}

}  // namespace
}  // namespace kage
