#pragma once
// The menu scene's settings and profile popups. Each builder makes its popup, hidden, under
// popupsRoot and returns the popup's root object for the controller's subMenusList; closing
// buttons call the controller. Object names are listed in docs/scenes.md.
namespace kage {
class GameObject;
class CanvasHandler;
}  // namespace kage

namespace kage::content {

// "settingsPanel": sound and bloom switches, the three quality buttons, sensitivity and view
// distance sliders. Also the controller's settingsPanel.
GameObject& BuildSettingsPopup(GameObject& popupsRoot, CanvasHandler& canvas);
// "namePanel": the typed prompt, the name field and OK. Also the controller's namePanel.
GameObject& BuildNamePopup(GameObject& popupsRoot, CanvasHandler& canvas);
// "privacyPolicyPopup": the policy text and a close button.
GameObject& BuildPrivacyPolicyPopup(GameObject& popupsRoot, CanvasHandler& canvas);
// "languagePanel": one button per interface language, in its own name.
GameObject& BuildLanguagePopup(GameObject& popupsRoot, CanvasHandler& canvas);
// "dailyRewardPopup": the week's seven day tiles, the claim button and two close buttons; and
// the calendar itself ("dailyReward", always active), which becomes the controller's
// dailyReward (and the main menu's, when the main menu is built already).
GameObject& BuildDailyRewardPopup(GameObject& popupsRoot, CanvasHandler& canvas);
// "levelUpPopup": the new level and the collect button; it shows the main menu's hero and
// preview camera when the main menu is built already.
GameObject& BuildLevelUpPopup(GameObject& popupsRoot, CanvasHandler& canvas);

}  // namespace kage::content
