#pragma once
// The store popup: the player's cash and three free rewards, each paid by a watched rewarded
// video: 500 cash, one grenade, one health kit.
//
// A free-reward button arms its grant on the ad manager (clearing whatever was armed before,
// so only the reward asked for last is paid) and asks for a video. The grant runs when the ad
// manager reports the reward, disarms at once (one video pays one grant), adds the reward to
// the profile, plays the purchase cue and tells the player. With no video ready nothing is
// paid and the information popup says so; a video closed early pays nothing and leaves the
// grant armed.
//
// Opening the popup redraws the top bar and the cash. In the gameplay scene the popup freezes
// the game while it is open and gives back the time scale it found when it closes; the
// results are told in the HUD's information popup, and a cash reward also redraws the cash of
// the HUD's grenade and health-kit stores, even while they are closed.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/profile/StoreType.h"

namespace kage {

class CanvasHandler;
class HudMenuManager;

class StoreManager : public Behaviour {
  public:
    static constexpr int kRewardCash = 500;
    static constexpr std::string_view kCoinsMessage = "You received coins 500 cash";
    static constexpr std::string_view kGrenadeMessage = "You Collected One Grenade";
    static constexpr std::string_view kHealthKitMessage = "You Collected One HealthKit";
    static constexpr std::string_view kNoVideoMessage = "No video found! Try again later.";
    static constexpr std::string_view kNoVideoReadyMessage =
        "No video available right now. Try again later.";

    // The store woken last; never cleared.
    static inline Ref<StoreManager> instance;

    // ---- scene settings ----
    StoreType storeType = StoreType::Menu;  // which scene's popups report the results
    Ref<CanvasHandler> canvasHandler;       // the menu scene's controller
    Ref<HudMenuManager> hudMenus;           // the gameplay scene's controller
    Ref<Text> totalCashText;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Writes the profile's cash into totalCashText.
    void Initialization();

    // ---- free rewards: arm the grant, then ask for a rewarded video ----
    void OnClick_GetFreeCoins();
    void OnClick_GetFreeGrenade();
    void OnClick_GetFreeHealthKit();

    // ---- grants, run by the ad manager's earned-reward event ----
    void GiveReward();  // 500 cash
    void GiveGrenade();
    void GiveHealthKit();

    // Listener of the ad manager's no-video event: tells the player that no video is ready.
    void OnRewarded_NoInternet();
    // Tells the player that no video was found; for scene bindings, no flow calls it.
    void NoReward();

  private:
    using Grant = void (StoreManager::*)();

    void RefreshData();
    void ArmRewardedVideo(Grant grant);
    // The message of a grant or of NoReward, in the scene's information popup.
    void Report(std::string_view message);
    void RefreshArmoryCounts() const;
    // After a grant: the labels that show what it paid.
    void Refresh(Grant grant);
    // After a grant in the gameplay scene: the HUD's stores, then this store's cash.
    void RefreshGameplay(Grant grant);

    float timeScaleBeforeOpening_ = 1;
};

}  // namespace kage
