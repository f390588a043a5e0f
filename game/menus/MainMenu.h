#pragma once
// The main menu: the equipped hero on its stage, the daily reward button (lit while a prize
// can be claimed), the character-selection hint, and the store and social links. On the very
// first start it holds every button but the daily reward one until the first prize is claimed,
// then releases only Play.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/store/StorePage.h"

namespace kage {

class CanvasHandler;
class TopBarScript;
class DailyRewards;
struct DailyRewardRecord;

class MainMenu : public Behaviour {
  public:
    static constexpr std::string_view kFirstPrizeClaimed = "First Time Prize Claimed";

    // ---- scene settings ----
    Ref<CanvasHandler> canvasHandler;
    Ref<TopBarScript> topBar;
    std::vector<Ref<GameObject>> character;      // hero models on the stage, by character index
    std::string characterCamera;                 // template of the orbit preview camera
    Ref<GameObject> characterCameraViewPos;      // the point the camera orbits
    std::vector<std::string> dailyRewardSprite;  // 0 prize available, 1 nothing to claim
    Ref<Image> dailyRewardButton;
    Ref<GameObject> dailyRewardAnimation;  // shown while a prize can be claimed
    Ref<GameObject> exitButton;
    Ref<GameObject> characterSelectionIndicator;  // hint until the character selection is visited
    Ref<DailyRewards> dailyReward;                // whose claims the first-start lock listens to
    Ref<Button> dailyRwdButton;
    Ref<GameObject> dailyRewardAnimObj;  // pointer to the daily reward button at first start
    Ref<Button> playButton;
    Ref<GameObject> playButtonAnimation;                // pointer to Play after the first claim
    std::string storeHost = StorePage::Host();  // scheme and host of the app store's pages
    std::string developerId = "Kage";                   // MoreGames opens this developer's page
    std::string socialPageUrl;                          // the maker's page on a social network

    void OnEnable() override;
    void OnDisable() override;
    // A new calendar day (local midnight) lights the daily reward button while the menu is up.
    void Update() override;

    // Listener of the calendar's claims: the first one releases Play and is saved.
    void OnClaimPrize(int day);
    // The daily reward button's look for nothing to claim, upright and still.
    void DailyPrizeClaimed();
    // At first start holds every active button but the daily reward one.
    void CheckForFirstReward();
    // Selects weapon `index` of the category the weapon selection shows.
    void OnClick_OpenSpecificIndexOfWeapon(int index);
    // Plays the click and quits.
    void Exit();
    // Plays the click and opens this game's product page.
    void RateUs();
    // Plays the click and opens the product page of the package s.
    void Promotion(std::string s);
    // Plays the click and opens the developer page of developerId.
    void MoreGames();
    // Plays the click and opens socialPageUrl.
    void FaceBook();
    // Plays the click and opens val.
    void OpenURL(std::string val);
    // Plays the click and flips target between shown and hidden.
    void ToggleObject(const Ref<GameObject>& target);
    // Shows the name popup directly when the profile has no name.
    void InitializeName();
    // Kept for the scene's button; it does nothing.
    void ShowMediationTestSuite() {}

  private:
    Ref<GameObject> cam;                  // the preview camera made last
    std::vector<Ref<Button>> allButtons;  // held at the first start
    ListenerToken claimToken_ = 0;
    int64_t shownDay_ = 0;  // the calendar day the daily reward button was drawn for

    void ShowDailyRewardState();
    Routine ShowHero();
    // Points a new preview camera at the stage.
    void AimCamera(GameObject& camera) const;
    void DestroyCamera();
    // Sound, quality and sensitivity take effect without the settings popup being opened.
    void InitializeSettings() const;
    [[nodiscard]] GameObject* SelectedCharacter() const;
};

}  // namespace kage
