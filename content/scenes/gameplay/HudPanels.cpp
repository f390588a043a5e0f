/*
 * Builds the HUD's clock, messages, briefing, pause menu and stores under one canvas, and stores
 * what it makes in the fields of HudMenuManager, through which the game later shows and hides it.
 * Control runs the other way through the buttons, whose handlers call back into the HUD or into
 * the manager of their own panel. The HUD controller must therefore exist before any of these
 * builders is called. The briefing, the clock, the pause menu and the messages start switched off.
 */
#include "content/scenes/gameplay/HudPanels.h"

#include <array>
#include <string>
#include <utility>

#include "content/ui/Call.h"
#include "content/ui/StorePopups.h"
#include "content/ui/Widgets.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/missions/GameplayInstruction.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/LevelObjectiveMenuManager.h"
#include "game/missions/PauseMenuManager.h"
#include "game/missions/TimeMenuManager.h"
#include "game/store/StoreManager.h"
#include "packages/tween/TweenAnimation.h"
#include "packages/tween/TweenText.h"

namespace kage::content {
namespace {

constexpr Rect kBriefingWindow{240, 110, 800, 500};
// Measured inside the briefing window: 270 + 260 + 270 = 800 centres the button, and 400 + 76
// leaves 24 units below it in a height of 500.
constexpr Rect kPlayRect{270, 400, 260, 76};
constexpr float kFadeSeconds = 0.5f;

// MakePopup returns the inner window, while the popup as a whole is its parent. The parent is what
// gets hidden here, and it is also what the briefing's menu fields must hold; switching only the
// window would leave the rest of the popup as it was.
GameObject& Briefing(GameObject& panel, std::string name, std::string title) {
    GameObject& window = MakePopup(panel, std::move(name), kBriefingWindow, std::move(title));
    window.parent()->SetActive(false);
    return window;
}

// The three briefings share this button and its handler, and differ only in the name and in the
// field that keeps the result.
GameObject& PlayButton(GameObject& window, std::string name, LevelObjectiveMenuManager& briefing) {
    GameObject& play = LocalizeCaption(MakeButton(window, std::move(name), kPlayRect, "PLAY",
                                                  Call(briefing, &LevelObjectiveMenuManager::OnClick_PlayButton)))
                           .gameObject();
    play.SetActive(false);  // the briefing shows it when the mission is ready
    return play;
}

// A mode's objective: a tweened text that the briefing switches on. An authored end text
// follows the player's language (localized after the tween, so it has the last word); one the
// briefing gives it comes from the game data.
Ref<TweenText> Objective(GameObject& window, std::string name, std::string authored) {
    Text& text = Label(window, std::move(name), {60, 110, 680, 220}, authored, 32);
    text.gameObject().SetActive(false);
    auto& tween = text.gameObject().AddComponent<TweenText>();
    tween.endText = std::move(authored);
    // The test reads the tween's text because `authored` has been moved from by now. The
    // defend-the-base objective passes an empty one and so is not localized here.
    if (!tween.endText.empty()) Localize(text);
    return Ref<TweenText>(tween);
}

// The objective and the hint start empty and are kept as fields to be filled later, so only the
// fixed caption is localized. The rows are stacked by hand: objective to y 266, caption 282 to
// 312, hint 314 to 384, button from 400. A taller row has to push down those below it.
void BuildCampaignBriefing(GameObject& panel, LevelObjectiveMenuManager& briefing) {
    GameObject& window = Briefing(panel, "campaignObjectiveMenu", "MISSION");
    briefing.campaignObjectiveMenu = *window.parent();
    briefing.objectiveText = Label(window, "objectiveText", {60, 96, 680, 170}, "", 32);
    Localize(Label(window, "hintCaption", {60, 282, 680, 30}, "Hint", 22, palette::kGold)).bold = true;
    briefing.hintText = Label(window, "hintText", {60, 314, 680, 70}, "", 24, palette::kMutedInk);
    briefing.playButton = PlayButton(window, "playButton", briefing);
}

}  // namespace

// The panel is hidden as a whole and so is each of the three menus inside it, so a briefing
// appears only when both the panel and one menu are switched on.
void BuildBriefing(GameObject& canvas, HudMenuManager& hud) {
    GameObject& panel = Panel(canvas, "levelObjectiveMenu", kFullScreen);
    panel.SetActive(false);
    auto& briefing = panel.AddComponent<LevelObjectiveMenuManager>();
    briefing.hudMenu = hud;
    hud.levelObjectiveMenu = panel;
    BuildCampaignBriefing(panel, briefing);
    GameObject& defend = Briefing(panel, "defendBaseObjectiveMenu", "DEFEND THE BASE");
    briefing.defendBaseObjectiveMenu = *defend.parent();
    briefing.defendBaseObjectiveText = Objective(defend, "defendBaseObjectiveText", "");
    briefing.defendBasePlayButton = PlayButton(defend, "defendBasePlayButton", briefing);
    GameObject& zombie = Briefing(panel, "zombieObjectiveMenu", "ZOMBIE NIGHT");
    briefing.zombieObjectiveMenu = *zombie.parent();
    briefing.objectiveZobieText = Objective(
        zombie, "objectiveZobieText", "Survive the night: defeat the hordes of the undead until dawn.");
    briefing.zombiePlayButton = PlayButton(zombie, "zombiePlayButton", briefing);
}

// The pause and store buttons are children of the canvas, not of the clock, so they stay on screen
// while the clock is off.
void BuildClock(GameObject& canvas, HudMenuManager& hud) {
    GameObject& clock = Picture(canvas, "timeMenu", {560, 12, 160, 52}, "panel_header").gameObject();
    clock.SetActive(false);  // play switches it on, which starts the count
    auto& time = clock.AddComponent<TimeMenuManager>();
    time.hudMenu = hud;
    Text& label = Label(clock, "timerLabel", {0, 0, 160, 52}, "00 : 00", 30);
    label.bold = true;
    time.timerLabel = label;
    hud.timeMenu = time;
    MakeButton(canvas, "OnClick_PauseMenu", {24, 16, 64, 64}, "II", Call(hud, &HudMenuManager::OnClick_PauseMenu),
               "button_secondary");
    Button& store = MakeButton(canvas, "OnClick_OpenStore", {100, 16, 64, 64}, "",
                               Call(hud, &HudMenuManager::OnClick_OpenStore), "button_secondary");
    // The icon lies on top of the button, and as a raycast target it would take the presses meant
    // for the button.
    Picture(store.gameObject(), "storeIcon", {8, 8, 48, 48}, "icon_store").raycastTarget = false;
}

void BuildPauseMenu(GameObject& canvas, HudMenuManager& hud) {
    GameObject& window = MakePopup(canvas, "gamePauseMenu", {440, 170, 400, 380}, "PAUSED");
    GameObject& popup = *window.parent();
    popup.SetActive(false);
    // The manager sits on the popup, the same object that gamePauseMenu switches, and not on the
    // window inside it.
    auto& pause = popup.AddComponent<PauseMenuManager>();
    pause.hudMenu = hud;
    hud.gamePauseMenu = popup;
    const std::array<std::pair<const char*, const char*>, 3> buttons{
        {{"OnClick_ResumeGame", "RESUME"}, {"OnClick_Retry", "RETRY"}, {"OnClick_Menu", "MENU"}}};
    // Paired with `buttons` by index, so a change of order in one array must be made in the other,
    // or a caption would run the wrong handler.
    const std::array<void (PauseMenuManager::*)(), 3> handlers{
        &PauseMenuManager::OnClick_ResumeGame, &PauseMenuManager::OnClick_Retry, &PauseMenuManager::OnClick_Menu};
    for (size_t i = 0; i < buttons.size(); ++i) {
        // A step of 96 with a height of 76 leaves gaps of 20: the tops are at 90, 186 and 282, and
        // the last button ends at 358 of the window's 380.
        LocalizeCaption(MakeButton(window, buttons[i].first, {70, 90 + 96 * static_cast<float>(i), 260, 76},
                                   buttons[i].second, Call(pause, handlers[i]),
                                   i == 0 ? "button" : "button_secondary"));
    }
}

void BuildMessages(GameObject& canvas, HudMenuManager& hud) {
    GameObject& line = Picture(canvas, "instructionPopup", {290, 84, 700, 56}, "panel_light").gameObject();
    line.SetActive(false);
    auto& instruction = line.AddComponent<GameplayInstruction>();
    // Gold on the dark strip: a wave's announcement must read at a glance in the fight.
    instruction.instructionText = Label(line, "instructionText", {10, 0, 680, 56}, "", 28, palette::kGold);
    instruction.instructionText->bold = true;
    hud.instructionPopup = instruction;
    GameObject& fade = Block(canvas, "fadeImage", kFullScreen, {0, 0, 0, 1}).gameObject();
    // Shown black, it clears again, so a cut or a jump of the camera comes out of the dark.
    auto& clearing = fade.AddComponent<TweenAnimation>();
    clearing.property = TweenProperty::Fade;
    // A fade needs a single number but the fields take three, so all three are set alike: 1 is
    // opaque, 0 is clear.
    clearing.from = {1, 1, 1};
    clearing.to = {0, 0, 0};
    clearing.duration = kFadeSeconds;
    fade.SetActive(false);
    hud.fadeImage = fade;
    GameObject& ad = Block(canvas, "viewAdMenu", kFullScreen, {0, 0, 0, 0.8f}).gameObject();
    ad.GetComponent<Image>()->raycastTarget = true;  // the game waits for the ad
    ad.SetActive(false);
    hud.viewAdMenu = ad;
    hud.countdownText = Label(ad, "countdownText", {0, 320, 1280, 80}, "", 40);
}

void BuildMissionStores(GameObject& canvas, HudMenuManager& hud) {
    GameObject& popups = Panel(canvas, "popups", kFullScreen);
    GameObject& grenades = BuildGrenadeStorePopup(popups, StoreType::Gameplay);
    GameObject& kits = BuildHealthKitStorePopup(popups, StoreType::Gameplay);
    // The handlers are passed by position: close the store, open the grenades, open the health
    // kits.
    GameObject& store = BuildStorePopup(
        popups, StoreType::Gameplay,
        {[ref = Ref<HudMenuManager>(hud)] {
             // The store is looked up through the HUD when the button is pressed, because
             // storeMenu is assigned only after this popup has been built. The Ref covers a HUD
             // that is gone by then.
             if (!ref || !ref->storeMenu) return;
             // The sound is optional: with no AudioManager the store still closes.
             if (AudioManager* audio = AudioManager::instance.get()) audio->Play_ButtonClickSound();
             ref->storeMenu->SetActive(false);
         },
         Call(hud, &HudMenuManager::OpenGrenadeMenu), Call(hud, &HudMenuManager::OpenHealthKitMenu)});
    // Used unchecked, so BuildStorePopup has to return the very object that carries the
    // StoreManager.
    store.GetComponent<StoreManager>()->hudMenus = hud;
    hud.storeMenu = store;
    hud.grenadeStoreMenu = grenades;
    hud.healthKitStoreMenu = kits;
}

}  // namespace kage::content
