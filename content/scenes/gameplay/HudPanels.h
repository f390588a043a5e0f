#pragma once
// The panels of a mission's HUD besides the player controls and the results: the briefing,
// the clock, the pause button and panel, the instruction line, the fade, the ad countdown and
// the stores. Each builder wires what it makes into the HUD controller. Object names are
// listed in docs/scenes.md.
namespace kage {
class GameObject;
class HudMenuManager;
}  // namespace kage

namespace kage::content {

// "levelObjectiveMenu" (LevelObjectiveMenuManager): the campaign, defend-the-base and zombie
// briefings, each with its play button; hidden until a level registers.
void BuildBriefing(GameObject& canvas, HudMenuManager& hud);
// "timeMenu" (TimeMenuManager) at the top centre; the pause and store buttons at the top left.
void BuildClock(GameObject& canvas, HudMenuManager& hud);
// "gamePauseMenu" (PauseMenuManager): resume, retry and menu.
void BuildPauseMenu(GameObject& canvas, HudMenuManager& hud);
// "instructionPopup" (GameplayInstruction), "fadeImage" and "viewAdMenu" with its countdown.
void BuildMessages(GameObject& canvas, HudMenuManager& hud);
// The store, grenade-store and health-kit-store popups of a mission.
void BuildMissionStores(GameObject& canvas, HudMenuManager& hud);

}  // namespace kage::content
