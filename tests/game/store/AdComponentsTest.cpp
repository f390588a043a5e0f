/*
 * Switches the objects of two ad components on and off and checks what follows, as both do their
 * work on activation. Outcomes are read from the SDK's state, the log, the analytics events and
 * the list of opened URLs. The ads fixture supplies the managers, and the banner fixture adds
 * three faces to choose from.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/store/CustomBannerAd.h"
#include "game/store/MRECViewer.h"
#include "game/store/StorePage.h"
#include "tests/game/store/AdsFixture.h"

namespace kage {
namespace {

using testing::AdsTest;

bool MrecVisible() {
    return AdSdk::StateJson()["formats"]["mrec"]["visible"].get<bool>();
}

TEST_F(AdsTest, AnMrecViewerShowsTheLoadedMrecWhileItsObjectIsActive) {
    // Set before the managers start, so that the first load fails and the viewer finds nothing to
    // show.
    AdSdk::SetReady(AdFormat::MRec, false);
    AdsManager& ads = StartAds();
    auto& panel = GameObject::Create("shopPanel");
    panel.AddComponent<MRECViewer>();
    EXPECT_FALSE(MrecVisible()) << "nothing loaded, nothing shown";
    EXPECT_EQ(CountLines("Showing MREC..."), 0);

    panel.SetActive(false);
    EXPECT_TRUE(Debug::Contains("Hide MREC..."));
    ads.isMRecAdLoaded = true;  // as after a later successful load
    AdSdk::SetReady(AdFormat::MRec, true);
    panel.SetActive(true);
    EXPECT_TRUE(MrecVisible());
    EXPECT_EQ(EventsNamed("ad_revenue").size(), 1u);
    panel.SetActive(false);
    EXPECT_FALSE(MrecVisible());
}

class CustomBannerAdTest : public AdsTest {
  protected:
    CustomBannerAd* banner = nullptr;
    std::vector<GameObject*> faces;

    void SetUp() override {
        AdsTest::SetUp();
        MakeAnalyticsManager();
        Frames(1);
        auto& object = GameObject::Create("customBannerAd");
        // Kept inactive while it is filled, because activation draws a face and needs the complete
        // lists.
        object.SetActive(false);
        banner = &object.AddComponent<CustomBannerAd>();
        // The faces, the ads list and adsName run in parallel: _value picks the same position in
        // each, so their order must agree.
        for (const char* name : {"faceA", "faceB", "faceC"}) {
            faces.push_back(&object.CreateChild(name));
            banner->ads.emplace_back(faces.back());
        }
        banner->adsName = {"promo_a", "promo_b", "promo_c"};
    }
    [[nodiscard]] std::vector<std::string> ActiveFaces() const {
        std::vector<std::string> active;
        for (auto* face : faces) {
            if (face->activeSelf()) active.push_back(face->name);
        }
        return active;
    }
};

TEST_F(CustomBannerAdTest, EachActivationShowsOneRandomFace) {
    // A fixed seed makes the draws repeatable, so 30 rounds either show all three faces on every
    // run or on none.
    Random::InitState(7);
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        banner->gameObject().SetActive(true);
        const auto active = ActiveFaces();
        ASSERT_EQ(active.size(), 1u);
        EXPECT_EQ(active[0], faces[static_cast<size_t>(banner->_value)]->name);
        seen.insert(active[0]);
        banner->gameObject().SetActive(false);
    }
    EXPECT_EQ(seen.size(), 3u) << "every face comes up";
}

TEST_F(CustomBannerAdTest, TheDownloadButtonReportsTheShownAppAndOpensItsStorePage) {
    banner->gameObject().SetActive(true);
    // Read before the press, because the button draws a new face and may change _value.
    const std::string shownName = banner->adsName[static_cast<size_t>(banner->_value)];
    banner->DownloadButton("com.example.other game");

    const auto events = AnalyticsService::Recent(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, shownName);
    EXPECT_TRUE(events[0].params.empty());
    ASSERT_FALSE(Application::OpenedUrls().empty());
    // The space in the app id must arrive escaped as %20.
    EXPECT_EQ(Application::OpenedUrls().back(),
              StorePage::Host() +
                  "/store/apps/details?id=com.example.other%20game");
    EXPECT_EQ(ActiveFaces().size(), 1u) << "a new face is drawn";
}

}  // namespace
}  // namespace kage
