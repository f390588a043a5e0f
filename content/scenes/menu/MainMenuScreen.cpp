/*
 * Assembles the main menu as one hidden screen object carrying a MainMenu component. BuildMainMenu
 * makes the screen, hands MainMenu the controller and its top bar, then runs one helper per area
 * of the picture. Each helper creates its widgets at fixed coordinates, binds their presses to
 * CanvasHandler or MainMenu, and stores in MainMenu's fields the objects that must change later,
 * such as pointers, sprites and the hero. The finished screen is then registered with the
 * controller, where the popup builders look it up to share the hero and the daily calendar.
 */
#include "content/scenes/menu/MainMenuScreen.h"

#include <memory>
#include <string>

#include "content/templates/PreviewCameraTemplate.h"
#include "content/ui/Call.h"
#include "content/ui/Widgets.h"
#include "content/world/HeroStage.h"
#include "engine/core/GameObject.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/MainMenu.h"
#include "packages/touch/TouchDragArea.h"
#include "packages/tween/TweenAnimation.h"

namespace kage::content {
namespace {

constexpr Color kNight{0.05f, 0.05f, 0.07f, 1};
constexpr Color kGlow{0.93f, 0.74f, 0.26f, 0.35f};

// Adds an endless back-and-forth tween, 0.6 seconds each way. The meaning of from and to follows
// the property: factors for Scale, positions in the parent for Move, which therefore replace the
// place given in the object's own rect.
TweenAnimation& Bob(GameObject& object, Vector3 from, Vector3 to, TweenProperty property) {
    auto& tween = object.AddComponent<TweenAnimation>();
    tween.property = property;
    tween.from = from;
    tween.to = to;
    tween.duration = 0.6f;
    tween.loop = TweenLoop::PingPong;
    return tween;
}

// The night sky is a window onto the world: the hero's stage shows through it, the panels and
// buttons lie over it.
void BuildBackdrop(GameObject& screen) {
    // Built before everything else on the screen, so that what follows lies over the cut-out and
    // not under it.
    Block(screen, "sky", kFullScreen, kNight).cutOut = true;
    // An empty panel that draws nothing of its own: it only marks the area, x 470 to 810 and y 150
    // to 590, in which a drag counts as meant for the hero.
    Panel(screen, "heroPicture", {470, 150, 340, 440})
        .AddComponent<TouchDragArea>();  // a drag on the hero swings the preview camera
}

// The hero models the preview camera looks at, one per character; the menu shows the equipped one.
void BuildStage(GameObject& screen, MainMenu& menu) {
    // An empty marker 1.2 units above the screen object's origin. MainMenu keeps it together with
    // the camera template's name, and the level-up popup copies both.
    GameObject& viewPos = screen.CreateChild("characterCameraViewPos");
    viewPos.transform().localPosition = {0, 1.2f, 0};
    menu.characterCameraViewPos = viewPos;
    menu.characterCamera = std::string(kMainMenuCameraTemplate);
    menu.character = BuildHeroStage(screen.CreateChild("stage"));
}

void BuildTitle(GameObject& screen) {
    Text& title = Label(screen, "titleText", {40, 100, 400, 110}, "KAGE", 104);
    title.alignment = TextAlignment::Left;
    title.bold = true;
    Localize(Label(screen, "taglineText", {46, 206, 400, 34}, "Strike from the shadows", 24,
                   palette::kMutedInk))
        .alignment = TextAlignment::Left;
    Block(screen, "accentLine", {46, 246, 120, 4}, palette::kAccent);
}

void BuildMenuColumn(GameObject& screen, CanvasHandler& canvas, MainMenu& menu) {
    constexpr float kX = 40, kTop = 280, kStep = 76, kWidth = 330, kHeight = 62;
    auto row = [&](int i) {
        // Row i starts 76 below the one before and is 62 high, which leaves a gap of 14. Row 2,
        // for example, spans y 432 to 494.
        return Rect{kX, kTop + kStep * static_cast<float>(i), kWidth, kHeight};
    };
    LocalizeCaption(MakeButton(screen, "OnClick_OpenModeSelection", row(0), "MODES",
                               Call(canvas, &CanvasHandler::OnClick_OpenModeSelection), "button_secondary")
                        .gameObject());
    LocalizeCaption(MakeButton(screen, "OnClick_OpenGearSelection", row(1), "ARMORY",
                               Call(canvas, &CanvasHandler::OnClick_OpenGearSelection), "button_secondary")
                        .gameObject());
    Button& characters =
        MakeButton(screen, "OnClick_CharacterSelection", row(2), "CHARACTERS",
                   Call(canvas, &CanvasHandler::OnClick_CharacterSelection), "button_secondary");
    LocalizeCaption(characters.gameObject());
    // A child of the button, so its place is relative to it: x 306 to 338 on a button 330 wide,
    // and 10 above the top edge. The badge thus hangs over the upper right corner and moves with
    // the button.
    GameObject& hint = Picture(characters.gameObject(), "characterSelectionIndicator",
                               {kWidth - 24, -10, 32, 32}, "badge")
                           .gameObject();
    Bob(hint, {1, 1, 1}, {1.25f, 1.25f, 1}, TweenProperty::Scale);
    menu.characterSelectionIndicator = hint;
    LocalizeCaption(MakeButton(screen, "OnClick_OpenStorePopup", row(3), "STORE",
                               Call(canvas, &CanvasHandler::OnClick_OpenStorePopup), "button_gold")
                        .gameObject());
}

void BuildPlay(GameObject& screen, CanvasHandler& canvas, MainMenu& menu) {
    Button& play = MakeButton(screen, "OnClick_Play", {910, 560, 330, 110}, "PLAY",
                              Call(canvas, &CanvasHandler::OnClick_Play));
    // Enlarges the caption that MakeButton created. This relies on the button having at least one
    // child and on the caption being the first; if that child has no Text, the size stays as it
    // was.
    if (auto* caption = play.gameObject().children().front()->GetComponent<Text>())
        caption->fontSize = 52;
    LocalizeCaption(play.gameObject());
    menu.playButton = play;
    Text& pointer =
        Label(screen, "playButtonAnimation", {1045, 488, 60, 60}, "▼", 48, palette::kGold);
    // The tween sets the whole position, so x is repeated in both ends and y swings from 480 to
    // 500. The label's own y of 488 only counts until the tween first runs.
    Bob(pointer.gameObject(), {1045, 480, 0}, {1045, 500, 0}, TweenProperty::Move);
    // Hidden until needed; MainMenu holds the object and can switch it on.
    pointer.gameObject().SetActive(false);
    menu.playButtonAnimation = pointer.gameObject();
}

void BuildDailyReward(GameObject& screen, CanvasHandler& canvas, MainMenu& menu) {
    // Made before the gift button so that it lies behind it. At 150 against 130 it shows a rim of
    // 10 on each side, and the tween widens that rim as it pulses.
    Image& glow = Block(screen, "dailyRewardAnimation", {1100, 180, 150, 150}, kGlow);
    Bob(glow.gameObject(), {1, 1, 1}, {1.12f, 1.12f, 1}, TweenProperty::Scale);
    Button& daily = MakeButton(screen, "OnClick_OpenDailyReward", {1110, 190, 130, 130}, "",
                               Call(canvas, &CanvasHandler::OnClick_OpenDailyReward), "gift");
    Text& dailyCaption = Label(screen, "dailyRewardText", {1070, 326, 210, 30}, "DAILY REWARD", 22);
    dailyCaption.bold = true;
    Localize(dailyCaption);
    Text& pointer =
        Label(screen, "dailyRewardAnimObj", {1030, 226, 60, 60}, "▶", 48, palette::kGold);
    Bob(pointer.gameObject(), {1020, 226, 0}, {1040, 226, 0}, TweenProperty::Move);
    pointer.gameObject().SetActive(false);

    // The two looks of the gift, unclaimed first and claimed second. The button is built with the
    // first, and its Image is stored beside them so that the look can be changed without touching
    // the Button, which is kept in a field of its own.
    menu.dailyRewardSprite = {"gift", "gift_claimed"};
    menu.dailyRewardButton = daily.gameObject().GetComponent<Image>();
    menu.dailyRwdButton = daily;
    menu.dailyRewardAnimation = glow.gameObject();
    menu.dailyRewardAnimObj = pointer.gameObject();
}

// Small round buttons along the foot, each with its caption below.
void BuildIconRow(GameObject& screen, CanvasHandler& canvas, MainMenu& menu) {
    struct Icon {
        const char* name;
        const char* sprite;
        const char* glyph;
        const char* caption;
        // A std::function, so that one table can hold handlers of both the controller and
        // MainMenu.
        std::function<void()> onClick;
    };
    // Where the sprite is itself the icon the glyph is empty; the other entries put a glyph on the
    // plain button sprite.
    const Icon icons[] = {
        {"OnClick_OpenSettings", "icon_settings", "", "SETTINGS",
         Call(canvas, &CanvasHandler::OnClick_OpenSettings)},
        {"OnClick_OpenNamePopup", "button_secondary", "✎", "NAME",
         Call(canvas, &CanvasHandler::OnClick_OpenNamePopup)},
        {"OnClick_OpenLanguagePopup", "button_secondary", "Aa", "LANGUAGE",
         Call(canvas, &CanvasHandler::OnClick_OpenLanguagePopup)},
        {"OnClick_OpenPrivacyPolicy", "icon_info", "", "PRIVACY",
         Call(canvas, &CanvasHandler::OnClick_OpenPrivacyPolicy)},
        {"RateUs", "button_secondary", "★", "RATE US", Call(menu, &MainMenu::RateUs)},
    };
    // Captions get the whole step: some languages' words are long.
    constexpr float kX = 40, kY = 608, kSize = 64, kStep = 112;
    float x = kX;
    for (const Icon& icon : icons) {
        MakeButton(screen, icon.name, {x, kY, kSize, kSize}, icon.glyph, icon.onClick, icon.sprite);
        // Each caption is centred on its button: it begins (112 - 64) / 2 = 24 to the left of it
        // and is 112 wide. The first one therefore spans x 16 to 128, exactly where the second
        // begins.
        Localize(Label(screen, std::string(icon.name) + "Text", {x - (kStep - kSize) / 2, kY + kSize + 4, kStep, 22},
                       icon.caption, 13, palette::kMutedInk));
        x += kStep;
    }
}

// The main menu's back: with nothing left to go back to it brings up the exit confirmation,
// whose own buttons quit or cancel.
void BuildExitButton(GameObject& screen, CanvasHandler& canvas, MainMenu& menu) {
    Button& exit = MakeButton(screen, "exitButton", {1200, 100, 56, 56}, "",
                              Call(canvas, &CanvasHandler::OnClick_HandleBackMenu), "icon_close");
    menu.exitButton = exit.gameObject();
}

}  // namespace

void BuildMainMenu(GameObject& menusRoot, CanvasHandler& canvas) {
    GameObject& screen = Panel(menusRoot, "mainMenuScreen", kFullScreen);
    screen.SetActive(false);
    auto& menu = screen.AddComponent<MainMenu>();
    menu.canvasHandler = canvas;
    menu.topBar = canvas.topBar;

    BuildBackdrop(screen);
    BuildStage(screen, menu);
    BuildTitle(screen);
    BuildMenuColumn(screen, canvas, menu);
    BuildPlay(screen, canvas, menu);
    BuildDailyReward(screen, canvas, menu);
    BuildIconRow(screen, canvas, menu);
    BuildExitButton(screen, canvas, menu);

    canvas.mainMenuScreen = screen;
    // Written by index without growing the list, so menusList must already have a slot for
    // MAIN_MENU when this runs.
    canvas.menusList[static_cast<size_t>(MenuNames::MAIN_MENU)] = screen;
}

}  // namespace kage::content
