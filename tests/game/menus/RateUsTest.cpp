/*
 * Checks the rating popup's two answers and the page it opens on. MakePopup builds a fresh popup
 * for each use, and the tests read the results from the stored preference, the popup's visibility
 * and the list of addresses that Application records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "game/menus/RateUs.h"
#include "tests/game/menus/ProfilePopupFixture.h"

namespace kage {
namespace {

class RateUsTest : public testing::ProfilePopupTest {
  protected:
    void SetUp() override {
        ProfilePopupTest::SetUp();
        Application::Reset();
    }

    // The popup as the results screen shows it, with the rating page left open last time.
    static RateUs& MakePopup(const std::string& storeHost = "") {
        GameObject& popup = GameObject::Create("rateUsPopup");
        // Hidden while it is put together, so the component first becomes active with its host and
        // both pages already set.
        popup.SetActive(false);
        auto& rate = popup.AddComponent<RateUs>();
        rate.storeHost = storeHost;
        rate.likeScreen = Child(popup, "likeScreen", false);
        rate.rateScreen = Child(popup, "rateScreen");
        popup.SetActive(true);
        return rate;
    }
};

TEST_F(RateUsTest, OpensOnTheLikePage) {
    RateUs& rate = MakePopup();
    EXPECT_TRUE(rate.likeScreen->activeSelf());
    EXPECT_FALSE(rate.rateScreen->activeSelf());
}

TEST_F(RateUsTest, RatingOpensThisGamesProductPageOnceAndHidesThePopup) {
    const std::string identifier = Application::identifier;
    // The characters &, = and space would break the query, so the expected address has them as
    // %26, %3D and %20.
    Application::identifier = "com.kage.ninja&x=1 2";
    RateUs& fromSettings = MakePopup();
    fromSettings.RateUsButton();
    EXPECT_EQ(PlayerPrefsManager::GetRateGame(), 3);
    EXPECT_FALSE(fromSettings.gameObject().activeSelf());

    MakePopup("https://store.test").RateUsButton();
    EXPECT_EQ(Application::OpenedUrls(),
              (std::vector<std::string>{
                  "https://store.kage.example/store/apps/details?id=com.kage.ninja%26x%3D1%202",
                  "https://store.test/store/apps/details?id=com.kage.ninja%26x%3D1%202"}));
    // The identifier is static and outlives the test, so the former value is put back.
    Application::identifier = identifier;
}

TEST_F(RateUsTest, RefusingForGoodOnlyStoresTheAnswer) {
    RateUs& rate = MakePopup();
    rate.SetRatePref();
    // The same 3 that rating stores; here no page opens and the popup stays up.
    EXPECT_EQ(PlayerPrefsManager::GetRateGame(), 3);
    EXPECT_TRUE(Application::OpenedUrls().empty());
    EXPECT_TRUE(rate.gameObject().activeSelf());
}

}  // namespace
}  // namespace kage
