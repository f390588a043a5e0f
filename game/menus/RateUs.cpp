#include "game/menus/RateUs.h"

#include "engine/app/Application.h"
#include "engine/scene/Resources.h"
#include "game/menus/MainMenu.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/store/CustomBannerAd.h"
#include "platform/net/UrlEscape.h"

namespace kage {
namespace {

constexpr int kRated = 3;
constexpr std::string_view kSettingsFile = "data/settings.json";

std::string StoreHostSetting() {
    const auto settings = Resources::LoadContentFile(kSettingsFile);
    const nlohmann::json::json_pointer host("/store/host");
    if (settings && settings->contains(host) && settings->at(host).is_string()) {
        return settings->at(host).get<std::string>();
    }
    return std::string(CustomBannerAd::kStoreHost);
}

}  // namespace

void RateUs::Awake() {
    if (storeHost.empty()) storeHost = StoreHostSetting();
}

void RateUs::OnEnable() {
    if (likeScreen) likeScreen->SetActive(true);
    if (rateScreen) rateScreen->SetActive(false);
}

void RateUs::RateUsButton() {
    SetRatePref();
    Application::OpenURL(storeHost + std::string(MainMenu::kProductPagePath) +
                         platform::UrlEscape(Application::identifier));
    gameObject().SetActive(false);
}

void RateUs::SetRatePref() {
    PlayerPrefsManager::SetRateGame(kRated);
}

}  // namespace kage
