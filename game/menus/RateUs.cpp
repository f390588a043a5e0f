/*
 * Opens on the like page with the rate page hidden, and marks the game as rated before going to
 * the store.
 */
#include "game/menus/RateUs.h"

#include "engine/app/Application.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/store/StorePage.h"

namespace kage {
namespace {

constexpr int kRated = 3;
}  // namespace

void RateUs::Awake() {
    if (storeHost.empty()) storeHost = StorePage::Host();
}

void RateUs::OnEnable() {
    if (likeScreen) likeScreen->SetActive(true);
    if (rateScreen) rateScreen->SetActive(false);
}

void RateUs::RateUsButton() {
    // Recorded on the press itself, whether or not the player then rates.
    SetRatePref();
    Application::OpenURL(StorePage::ProductUrl(Application::identifier, storeHost));
    gameObject().SetActive(false);
}

void RateUs::SetRatePref() {
    PlayerPrefsManager::SetRateGame(kRated);
}

}  // namespace kage
