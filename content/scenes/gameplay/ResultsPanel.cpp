/*
 * Builds the panel that ends a mission: one full-screen object with a GameOverMenuManager and a
 * popup under it for each outcome. BuildResultsPanel adds the manager first, because each builder
 * stores its objects in the manager's fields and binds button clicks to its methods. Every popup
 * goes through Screen, which leaves it switched off, and builders then work on the inner frame
 * while the manager is given the outer object. Changing words and amounts are TweenText
 * components, so new values are given as end texts. The countdown references are copied from the
 * HUD, which must already hold them.
 */
#include "content/scenes/gameplay/ResultsPanel.h"

#include <string>

#include "content/ui/Call.h"
#include "content/ui/Widgets.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/RateUs.h"
#include "game/missions/GameOverMenuManager.h"
#include "game/missions/HudMenuManager.h"
#include "packages/tween/TweenText.h"

namespace kage::content {
namespace {

using M = GameOverMenuManager;
// A row fits a window 700 wide with equal margins: 60 + 580 = 640, which leaves 60 on the right.
constexpr float kRowLeft = 60, kRowWidth = 580, kRowHeight = 44;

// A caption on the left of a row and a tweened value on its right, which counts up when shown.
Ref<TweenText> ValueRow(GameObject& window, std::string name, float y, std::string caption,
                        std::string authored = "") {
    // The row takes the suffixed name so that the text inside can keep the plain one:
    // "lvlCompleteCashRewardText" sits in "lvlCompleteCashRewardTextRow".
    GameObject& row = Panel(window, name + "Row", {kRowLeft, y, kRowWidth, kRowHeight});
    // Only the caption is localized. It takes 360 of the row and the value the other 220, which
    // adds up to kRowWidth.
    Text& left = Localize(Label(row, "captionText", {0, 0, 360, kRowHeight}, std::move(caption), 26,
                                palette::kMutedInk));
    left.alignment = TextAlignment::Left;
    // `authored` is passed without a move because the tween below still needs it as its end text.
    Text& value = Label(row, std::move(name), {360, 0, 220, kRowHeight}, authored, 30, palette::kGold);
    value.alignment = TextAlignment::Right;
    value.bold = true;
    // The tween goes on the value's own object, next to the Text, and it is the tween that callers
    // keep, not the label.
    auto& tween = value.gameObject().AddComponent<TweenText>();
    tween.endText = std::move(authored);
    return Ref<TweenText>(tween);
}

// The reward, the cash before it and the cash after it, one row each from `top` down,
// named after `prefix` ("lvlComplete": lvlCompleteCashRewardText, ...CurrentCashText, ...).
void CashRows(GameObject& window, const std::string& prefix, float top, Ref<TweenText>& reward,
              Ref<TweenText>& before, Ref<TweenText>& after) {
    // Rows are 44 high, so a step of 54 leaves a gap of 10. From a `top` of 130 they start at 130,
    // 184 and 238, and the last one ends at 282.
    constexpr float kStep = 54;
    // The tweens come back through reference parameters, so a caller passes the manager's fields
    // directly and they are filled here.
    reward = ValueRow(window, prefix + "CashRewardText", top, "Reward");
    before = ValueRow(window, prefix + "CurrentCashText", top + kStep, "Cash");
    after = ValueRow(window, prefix + "TotalCashText", top + 2 * kStep, "Total cash");
}

// A line of its own whose end text is authored here: shown in the player's language when
// switched on, on at most two lines. The label's localization comes after the tween, so it has
// the last word on activation; an end text the results give it later (the time-out) stands as
// given.
Ref<TweenText> AuthoredLine(GameObject& window, std::string name, Rect rect, std::string text, int size) {
    Text& label = Label(window, std::move(name), rect, text, size);
    label.overflow = TextOverflow::TwoLines;
    auto& tween = label.gameObject().AddComponent<TweenText>();
    // Taken from the label before Localize is called on it, so the tween holds the words as the
    // label was built with them.
    tween.endText = label.text;
    Localize(label);
    return Ref<TweenText>(tween);
}

// MakePopup returns the inner frame, and the frame's parent is the popup as a whole. Switching off
// the parent hides the window with everything added to it later. Callers put widgets into the
// returned frame but store `parent()` in the manager; storing the frame instead would leave the
// outer object off when the result is shown.
GameObject& Screen(GameObject& panel, std::string name, Rect window, std::string title) {
    GameObject& frame = MakePopup(panel, std::move(name), window, std::move(title));
    frame.parent()->SetActive(false);
    return frame;
}

// A button whose caption keeps to two lines in every language.
Button& Action(GameObject& window, std::string name, Rect rect, std::string caption,
               std::function<void()> onClick, std::string sprite = "button") {
    // Position, sprite and handler pass straight through to MakeButton. The default sprite is the
    // main button look, and secondary choices name "button_secondary".
    Button& button = LocalizeCaption(MakeButton(window, std::move(name), rect, std::move(caption),
                                                std::move(onClick), std::move(sprite)));
    // CaptionOf can return null, so a button without a caption is left as it is. The pointer hides
    // the string parameter of the same name, which has already been moved from.
    if (Text* caption = CaptionOf(button.gameObject())) caption->overflow = TextOverflow::TwoLines;
    return button;
}

// The reward popup shows one amount beside a coin and has a single way out, the collect button.
void BuildCollect(GameObject& panel, M& results) {
    GameObject& window = Screen(panel, "collectRewardMenu", {390, 150, 500, 400}, "VICTORY");
    results.collectRewardMenu = *window.parent();
    Localize(Label(window, "rewardCaption", {0, 90, 500, 40}, "Mission reward", 28, palette::kMutedInk));
    Picture(window, "coinIcon", {150, 150, 72, 72}, "coin");
    // The amount starts blank: neither the label nor the tween added to it gets any words here.
    Text& reward = Label(window, "collectRewardText", {230, 150, 200, 72}, "", 56, palette::kGold);
    reward.alignment = TextAlignment::Left;
    reward.bold = true;
    results.collectRewardText = reward.gameObject().AddComponent<TweenText>();
    Action(window, "OnClick_CollectReward", {120, 290, 260, 76}, "COLLECT",
           Call(results, &M::OnClick_CollectReward));
}

// The campaign victory has two text lines, the three cash rows, the double-reward button and the
// ways out along the foot.
void BuildVictory(GameObject& panel, M& results) {
    GameObject& window = Screen(panel, "victoryMenu", {290, 90, 700, 540}, "MISSION COMPLETE");
    results.victoryMenu = *window.parent();
    // This line and the next share one rectangle and both start empty. Words in both at the same
    // time would be drawn over each other.
    results.lvlCompleteHeadshotsText = AuthoredLine(window, "lvlCompleteHeadshotsText", {60, 80, 580, 36}, "", 24);
    results.lvlCompleteEnemyKilledText = AuthoredLine(window, "lvlCompleteEnemyKilledText", {60, 80, 580, 36}, "", 24);
    CashRows(window, "lvlComplete", 130, results.lvlCompleteCashRewardText, results.lvlCompleteCurrentCashText,
             results.lvlCompleteTotalCashText);
    // The manager's field is a GameObject, not a Button, so the result of Action is turned into
    // its object before it is stored.
    GameObject& twice = Action(window, "doubleRewardButton", {200, 300, 300, 64}, "DOUBLE REWARD",
                               Call(results, &M::OnClick_DoubleReward), "button_secondary")
                            .gameObject();
    twice.SetActive(false);  // no video is offered for it
    results.doubleRewardButton = twice;
    // NEXT and HOME take the same rectangle, and HOME is switched off below. Code that shows one
    // of them has to hide the other.
    results.nextButton = Action(window, "nextButton", {440, 420, 200, 76}, "NEXT", Call(results, &M::OnClick_Next)).gameObject();
    GameObject& home = Action(window, "homeButton", {440, 420, 200, 76}, "HOME", Call(results, &M::OnClick_Menu)).gameObject();
    home.SetActive(false);
    results.homeButton = home;
    // The foot of the window runs 60 to 230, 240 to 430 and 440 to 640, with gaps of 10. A wider
    // button here would run into its neighbour.
    Action(window, "OnClick_Retry", {60, 420, 170, 76}, "RETRY", Call(results, &M::OnClick_Retry), "button_secondary");
    Action(window, "OnClick_Weapons", {240, 420, 190, 76}, "ARMORY", Call(results, &M::OnClick_Weapons), "button_secondary");
}

// The tutorial victory has no cash rows. Its message is fixed, so a localized label is enough and
// no tween or manager field is needed for it.
void BuildTutorialVictory(GameObject& panel, M& results) {
    GameObject& window = Screen(panel, "victoryTutorialMenu", {340, 150, 600, 420}, "TRAINING COMPLETE");
    results.victoryTutorialMenu = *window.parent();
    Localize(Label(window, "messageText", {40, 90, 520, 150},
                   "You have learned the ways of the shadow. The mountain path waits.", 28));
    // The two buttons cover 40 to 280 and 320 to 560, which leaves margins of 40 in a window 600
    // wide.
    Action(window, "OnClick_Next", {320, 300, 240, 76}, "NEXT", Call(results, &M::OnClick_Next));
    Action(window, "OnClick_Weapons", {40, 300, 240, 76}, "ARMORY", Call(results, &M::OnClick_Weapons), "button_secondary");
}

// The defend-the-base and zombie victories: a line or two, the cash rows, the ways out.
GameObject& BuildModeVictory(GameObject& panel, M& results, std::string name, std::string title) {
    // Returns the inner window so that the caller can add its own lines and rows. The caller also
    // has to store the window's parent in the manager, since only it knows which field belongs to
    // the mode.
    GameObject& window = Screen(panel, std::move(name), {290, 110, 700, 500}, std::move(title));
    Action(window, "OnClick_Retry", {60, 390, 280, 76}, "PLAY AGAIN", Call(results, &M::OnClick_Retry), "button_secondary");
    Action(window, "OnClick_Menu", {360, 390, 280, 76}, "MENU", Call(results, &M::OnClick_Menu));
    return window;
}

// The two lines end at 126 and 184 and the cash rows run from 190 to 342, so everything stays
// above the buttons at 390.
void BuildDefendBaseVictory(GameObject& panel, M& results) {
    GameObject& w = BuildModeVictory(panel, results, "resultDefendBaseMenu", "THE BASE HOLDS");
    results.resultDefendBaseMenu = *w.parent();
    results.resultDefendBaseHeadshotsText = AuthoredLine(w, "resultDefendBaseHeadshotsText", {60, 70, 580, 56}, "Every wave was stopped at the wall.", 22);
    results.resultDefendBaseEnemyKilledText = AuthoredLine(w, "resultDefendBaseEnemyKilledText", {60, 128, 580, 56}, "No intruder reached the gate.", 22);
    CashRows(w, "resultDefendBase", 190, results.resultDefendBaseCashRewardText,
             results.resultDefendBaseCurrentCashText, results.resultDefendBaseTotalCashText);
}

// With one line of text instead of two, the cash rows start higher, at 170, and end at 322.
void BuildZombieVictory(GameObject& panel, M& results) {
    GameObject& w = BuildModeVictory(panel, results, "resultZombieMenu", "DAWN BREAKS");
    results.resultZombieMenu = *w.parent();
    results.resulTotalZombieKilledText = AuthoredLine(w, "resulTotalZombieKilledText", {60, 84, 580, 64}, "You survived the night of the undead.", 26);
    CashRows(w, "resultZombie", 170, results.resultZombieCashRewardText, results.resultZombieCurrentCashText,
             results.resultZombieTotalCashText);
}

// The defeat popup has authored words for all three of its lines, so it reads sensibly even if
// nobody supplies others.
void BuildDefeat(GameObject& panel, M& results) {
    GameObject& window = Screen(panel, "failedMenu", {290, 90, 700, 540}, "MISSION FAILED");
    results.failedMenu = *window.parent();
    // This is the default reason. WaveDefeatReport can replace it by setting a new end text on the
    // tween.
    results.reasonToFailText = AuthoredLine(window, "reasonToFailText", {60, 84, 580, 56}, "YOU HAVE FALLEN", 40);
    results.resultRewardTotalCashText = AuthoredLine(window, "resultRewardTotalCashText", {60, 146, 580, 56}, "No reward for a lost mission.", 22);
    results.resultEnemyKilledTotalCashText = AuthoredLine(window, "resultEnemyKilledTotalCashText", {60, 204, 580, 56}, "Rest, choose your weapon and try again.", 22);
    // Only one cash figure is shown here, so the row is made directly and not through CashRows. It
    // ends at 310, just above the skip button at 324.
    results.resultFailedTotalCashText = ValueRow(window, "resultFailedTotalCashText", 266, "Cash");
    GameObject& skip = Action(window, "skipButton", {200, 324, 300, 64}, "SKIP MISSION",
                              Call(results, &M::OnClick_ShowSkipMenu), "button_secondary")
                           .gameObject();
    // Hidden from the start; the reference stored below is what lets the results offer the skip.
    skip.SetActive(false);
    results.skipButton = skip;
    Action(window, "OnClick_Retry", {460, 420, 180, 76}, "RETRY", Call(results, &M::OnClick_Retry));
    Action(window, "OnClick_Weapons", {260, 420, 180, 76}, "ARMORY", Call(results, &M::OnClick_Weapons), "button_secondary");
    Action(window, "OnClick_Menu", {60, 420, 180, 76}, "MENU", Call(results, &M::OnClick_Menu), "button_secondary");
}

// `price` is written into the tag once, while the popup is built. A price changed afterwards does
// not reach the text.
void BuildSkip(GameObject& panel, M& results, int price) {
    // Two lines of question, the price under them, the answers at the foot.
    GameObject& window = Screen(panel, "skipMenu", {390, 190, 500, 340}, "Skip Mission");
    results.skipMenu = *window.parent();
    Localize(Label(window, "messageText", {30, 80, 440, 72}, "Skip this mission and open the next one?", 26))
        .overflow = TextOverflow::TwoLines;
    // The tag is centred in the window: 175 plus half of 150 is 250, half of 500. The number is
    // set on the Text that PriceTag returns.
    PriceTag(window, {175, 166, 150, 44}, "panel_light", "skipPriceText", 26).text = std::to_string(price);
    Action(window, "OnClick_YesSkip", {30, 240, 210, 72}, "YES", Call(results, &M::OnClick_YesSkip));
    Action(window, "OnClick_NoSkip", {260, 240, 210, 72}, "NO", Call(results, &M::OnClick_NoSkip), "button_secondary");
}

// The rating popup holds two screens, a question and a request for a rating, and RateUs sits on
// the outer object.
void BuildRateUs(GameObject& panel, M& results) {
    GameObject& window = Screen(panel, "RateUsMenu", {390, 190, 500, 340}, "Rate Kage");
    GameObject& popup = *window.parent();
    results.RateUsMenu = popup;
    auto& rate = popup.AddComponent<RateUs>();
    // Both screens fill the same area under the title, 64 + 276 = 340, the full window height.
    // Only one of them should be on at a time.
    GameObject& like = Panel(window, "likeScreen", {0, 64, 500, 276});
    Localize(Label(like, "messageText", {30, 20, 440, 80}, "Do you enjoy the way of the shadow?", 28));
    GameObject& stars = Panel(window, "rateScreen", {0, 64, 500, 276});
    Localize(Label(stars, "messageText", {30, 20, 440, 80}, "Tell other ninjas with a rating.", 28));
    Label(stars, "starsText", {30, 100, 440, 50}, "★★★★★", 40, palette::kGold);
    rate.likeScreen = like;
    rate.rateScreen = stars;
    // The handlers outlive this function, so they capture Ref handles by value and test each one
    // before use. Capturing the local references by reference would leave them dangling.
    const Ref<GameObject> likeRef(like), starsRef(stars), popupRef(popup);
    // YES only swaps the question for the rating screen; the popup stays open and no preference is
    // recorded here.
    Action(like, "yesButton", {30, 150, 210, 72}, "YES", [likeRef, starsRef] {
        if (likeRef) likeRef->SetActive(false);
        if (starsRef) starsRef->SetActive(true);
    });
    Action(like, "noButton", {260, 150, 210, 72}, "NO", [popupRef] {
        // NO records the rating preference before it closes the popup. LATER, below, closes the
        // popup without recording anything.
        RateUs::SetRatePref();
        if (popupRef) popupRef->SetActive(false);
    }, "button_secondary");
    Action(stars, "RateUsButton", {30, 170, 210, 72}, "RATE", Call(rate, &RateUs::RateUsButton));
    Action(stars, "laterButton", {260, 170, 210, 72}, "LATER", [popupRef] {
        if (popupRef) popupRef->SetActive(false);
    }, "button_secondary");
}

}  // namespace

// Returns the manager so that the caller can go on wiring it. The reference belongs to a component
// on the new panel.
GameOverMenuManager& BuildResultsPanel(GameObject& canvas, HudMenuManager& hud) {
    GameObject& panel = Panel(canvas, "gameOverMenu", kFullScreen);
    // The panel is switched off before the manager is added, so all the wiring below happens while
    // it is inactive.
    panel.SetActive(false);
    auto& results = panel.AddComponent<GameOverMenuManager>();
    results.hudMenu = hud;
    BuildCollect(panel, results);
    BuildVictory(panel, results);
    BuildTutorialVictory(panel, results);
    BuildDefendBaseVictory(panel, results);
    BuildZombieVictory(panel, results);
    BuildDefeat(panel, results);
    // Without game data the skip popup shows a price of 0. The price is read at this moment, so
    // `hud.gameData` has to be set before the call.
    BuildSkip(panel, results, hud.gameData ? hud.gameData->skipLevelPrice : 0);
    BuildRateUs(panel, results);
    // These two references are copied, not looked up later. If the HUD's countdown is built after
    // this call, the results keep empty references.
    results.viewAdMenu = hud.viewAdMenu;
    results.countdownText = hud.countdownText;
    return results;
}

}  // namespace kage::content
