#pragma once
// A boot-like fixture: an ad manager and an analytics manager on their own objects, set up as
// the boot scene's builder would (fields set before the object wakes), and helpers to read
// the debug log.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/missions/AnalyticsManager.h"
#include "game/store/AdsManager.h"
#include "packages/ads/AdSdk.h"
#include "packages/analytics/AnalyticsService.h"
#include "platform/net/FixedReachability.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {

class AdsTest : public EngineTest {
  protected:
    std::shared_ptr<platform::FixedReachability> network =
        std::make_shared<platform::FixedReachability>(
            platform::NetworkReachability::ReachableViaLocalAreaNetwork);

    void SetUp() override {
        EngineTest::SetUp();
        Application::SetReachabilityProvider(network);
    }

    static AdsManager& MakeAdsManager(const std::function<void(AdsManager&)>& configure = {}) {
        auto& object = GameObject::Create("AdsManager");
        object.SetActive(false);
        auto& manager = object.AddComponent<AdsManager>();
        if (configure) configure(manager);
        object.SetActive(true);
        return manager;
    }

    static AnalyticsManager& MakeAnalyticsManager() {
        return GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>();
    }

    // Both managers up, the SDK initialized and every first load answered.
    static AdsManager& StartAds(const std::function<void(AdsManager&)>& configure = {}) {
        MakeAnalyticsManager();
        AdsManager& ads = MakeAdsManager(configure);
        Frames(1);
        ads.InitializeAds();
        Frames(1);
        Seconds(AdSdk::settings().loadSeconds);
        return ads;
    }

    [[nodiscard]] static int CountLines(std::string_view text) {
        auto lines = Debug::Recent(Debug::kRingSize);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const LogLine& l) { return l.text == text; }));
    }

    // The lines a countdown label showed over `frames` frames, each once in order.
    [[nodiscard]] static std::vector<std::string> LinesShown(const Text& label, int frames) {
        std::vector<std::string> seen;
        for (int frame = 0; frame < frames; ++frame) {
            if (seen.empty() || seen.back() != label.text) seen.push_back(label.text);
            Frames(1);
        }
        return seen;
    }

    [[nodiscard]] static std::vector<AnalyticsEvent> EventsNamed(std::string_view name) {
        std::vector<AnalyticsEvent> found;
        for (auto& e : AnalyticsService::Recent(AnalyticsService::kMemoryEvents)) {
            if (e.name == name) found.push_back(e);
        }
        return found;
    }
};

}  // namespace kage::testing
