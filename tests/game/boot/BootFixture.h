#pragma once
// Fixtures of the boot tests: a fresh profile, the ad manager of the store tests, a loading
// panel like the boot scene's, a "Menus" scene to load, and a recorder of what the status
// line shows frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/LoadingScreen.h"
#include "platform/kv/MemoryKeyValueStore.h"
#include "tests/game/store/AdsFixture.h"

namespace kage::testing {

constexpr double kFrame = 1.0 / 60;
constexpr std::string_view kMenus = "Menus";

// A change of the status line: when it happened (game time) and the bar's fill then.
struct Shown {
    double at;
    std::string text;
    float fill;
};

struct LoadingPanel {
    Ref<GameObject> panel;
    Ref<Text> message;
    Ref<Image> bar;

    // The panel as a root object, shown or hidden, with its line and a filled bar.
    static LoadingPanel Make(bool active) {
        GameObject& panel = GameObject::Create("loadingScreen");
        panel.SetActive(active);
        auto& message = panel.CreateChild("loadingMessageText").AddComponent<Text>();
        auto& bar = panel.CreateChild("loadingSlider").AddComponent<Image>();
        bar.type = ImageType::Filled;
        bar.SetFillAmount(0);
        return {panel, message, bar};
    }

    void Bind(LoadingScreen& loading) const {
        loading.loadingScreen = panel;
        loading.loadingMessageText = message;
        loading.loadingSlider = bar;
    }

    // Runs frames until `done` or `limit` game seconds, recording each change of the line.
    // Stops early if the panel's scene was unloaded.
    [[nodiscard]] std::vector<Shown> Watch(const std::function<bool()>& done, double limit) const {
        std::vector<Shown> shown;
        std::string last = message ? message->text : "";
        const double end = Time::time + limit;
        while (!done() && Time::time < end) {
            Runtime::Tick(1.0f / 60.0f);
            if (!message) break;
            if (message->text != last) {
                last = message->text;
                shown.push_back({Time::time, last, bar->fillAmount()});
            }
        }
        return shown;
    }
};

class BootTest : public AdsTest {
  protected:
    int adInitializations = 0;
    ListenerToken initToken = 0;

    void SetUp() override {
        AdsTest::SetUp();
        PlayerPrefs::Use(std::make_unique<platform::MemoryKeyValueStore>());
        initToken = AdSdk::onInitialized.Add([this](bool) { ++adInitializations; });
        RegisterMenus(SceneManager::kDefaultLoadSeconds);
    }
    void TearDown() override {
        AdSdk::onInitialized.Remove(initToken);
        AdsTest::TearDown();
    }

    static void RegisterMenus(float loadSeconds) {
        SceneManager::Register(
            std::string(kMenus), [](Scene& s) { GameObject::Create("menuTitle", s); }, loadSeconds);
    }
    [[nodiscard]] static bool InMenus() { return SceneManager::GetActiveScene().name() == kMenus; }

    // Texts of the recorded changes, in order.
    [[nodiscard]] static std::vector<std::string> Texts(const std::vector<Shown>& shown) {
        std::vector<std::string> texts;
        for (const Shown& s : shown) texts.push_back(s.text);
        return texts;
    }
    [[nodiscard]] static std::vector<std::string> LinesThenWelcome(
        std::span<const std::string_view> lines) {
        std::vector<std::string> texts(lines.begin(), lines.end());
        texts.emplace_back(LoadingScreen::kWelcome);
        return texts;
    }

    // Line k of n appears k/n of the way through `duration` after the first, then "Welcome!"
    // on a full bar once the duration is over.
    static void ExpectStagedLines(const std::vector<Shown>& shown, size_t count, double duration) {
        ASSERT_EQ(shown.size(), count + 1);
        const double start = shown.front().at;
        for (size_t k = 0; k < count; ++k) {
            const double share = static_cast<double>(k) / static_cast<double>(count);
            EXPECT_NEAR(shown[k].at - start, share * duration, 1.5 * kFrame) << shown[k].text;
            EXPECT_NEAR(shown[k].fill, share, 2 * kFrame / duration) << shown[k].text;
        }
        EXPECT_NEAR(shown.back().at - start, duration, 1.5 * kFrame);
        EXPECT_FLOAT_EQ(shown.back().fill, 1.0f);
    }
};

}  // namespace kage::testing
