#pragma once
// The mode selection, between the weapon selection and a mission. A mode button stores its
// mode number in the profile at once and lights itself; Next opens the level selection for
// the campaigns or loads the mode's own scene. Defend-the-base and team battle stay locked
// until enough campaign missions are open; a bar shows the campaign's progress.
//
// Every new menu scene begins with the first campaign chosen (on the component's first Start).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/LoadingScreen.h"

namespace kage {

class CanvasHandler;

class ModeSelectionMenuManager : public Behaviour {
  public:
    static constexpr int kCampaignMissions = 20;   // the bar is full from the last one on
    static constexpr float kProgressStub = 0.05f;  // the bar's share before that
    static constexpr int kDefendUnlocksAt = 5;     // open missions + 1 needed
    static constexpr int kTeamBattleUnlocksAt = 7;
    static constexpr std::string_view kLocked = "Locked";
    static constexpr std::string_view kUnlocked = "Unlocked";

    // ---- scene settings ----
    Ref<CanvasHandler> canvasHandler;
    Ref<Image> campaignButton;
    Ref<Image> campaignProgressBar;                // filled image
    std::vector<std::string> campaignModeButtons;  // sprites: 0 normal, 1 chosen
    Ref<Image> pvpButton;                          // team battle; carries a Button
    std::vector<std::string> pvpModeButtons;
    Ref<Text> pvpText;            // its lock caption
    Ref<Image> defendModeButton;  // carries a Button
    std::vector<std::string> defendModeButtons;
    Ref<Text> defendBaseText;
    std::vector<std::string> zombieModeButtons;    // drawn by the scene only
    Ref<GameObject> tutorialAnim;                  // hint on the first visit
    std::string pvpMode = "DefendTheBase";         // scene of mode 3
    std::string defendBaseName = "DefendTheBase";  // scene of mode 4
    std::string zombieModeName = "ZombieMode";     // scene of mode 5
    LoadingScreen loading{LoadingScreen::kCommonMessages};

    // Redraws the bar and the locks, and shows the hint on the very first visit.
    void OnEnable() override;
    // Chooses the first campaign.
    void Start() override;

    // Stores mode `index` (1 to 5) and lights its button; other numbers only click.
    void OnClick_SelectMode(int index);
    // Opens the level selection (modes 1, 2) or loads the chosen mode's scene (3, 4, 5).
    void OnClick_Next();
    // Sizes the three drawn mode buttons to their sprites.
    void SetNative();

    // The loading screen for sName, run on this component.
    Routine LoadMainMenuAsync(std::string sName);

  private:
    void ShowProgress() const;
    void ShowLocks() const;
    void ShowLooks(bool campaign, bool pvp, bool defend) const;
};

}  // namespace kage
