/*
 * Builds the settings, name, privacy policy, language, daily reward and level-up popups. They
 * share one pattern: MakeProfilePopup makes a hidden root with a window inside, the popup's logic
 * component goes on the root, the widgets go in the window, and the component's fields are then
 * pointed at those widgets. The root is what each builder returns for the controller to show and
 * hide. Two objects are placed beside the popups and not inside them, the language lookup and the
 * daily calendar, so hiding a popup does not switch them off. Build the main menu first: the
 * calendar is handed to it and the level-up popup copies its hero, and both steps are skipped when
 * it does not exist.
 */
#include "content/scenes/menu/ProfilePopups.h"

#include <array>
#include <functional>
#include <string>

#include "content/ui/Call.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizationText.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/DailyRewardMenuManager.h"
#include "game/menus/LanguageSelectManager.h"
#include "game/menus/LevelUpMenuManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/NameManager.h"
#include "game/menus/PrivacyPolicy.h"
#include "game/menus/SenstivitySettings.h"
#include "game/menus/Settings.h"
#include "game/menus/SlidersScript.h"
#include "game/menus/TextTyper.h"
#include "packages/daily_reward/DailyRewards.h"
#include "packages/daily_reward/DailyRewardsInterface.h"
#include "packages/shaping/ArabicShaping.h"
#include "packages/tween/TweenAnimation.h"

namespace kage::content {
namespace {

// Holds one record per day; their number decides how many day tiles are built.
constexpr const char* kCalendarFile = "data/calendar.json";
constexpr const char* kChoiceSprite = "button_secondary";  // a quality button not chosen
constexpr const char* kChosenSprite = "button";            // the chosen one
constexpr Color kWarning{0.93f, 0.30f, 0.30f, 1};
constexpr Color kShade{0, 0, 0, 0.55f};

// One string to the compiler, since adjacent literals are joined; the blank lines between
// paragraphs come from the doubled line breaks. It is handed to the PrivacyPolicy component and
// not to the label.
constexpr const char* kPrivacyPolicyText =
    "Kage keeps your progress, settings and player name on this device only. We do not ask "
    "for an account and we do not collect your contacts, photos or location.\n\n"
    "The game shows advertisements. Our ad partner may use an advertising identifier of your "
    "device to choose ads and to count how often they are seen. You can reset or limit that "
    "identifier in the settings of your device.\n\n"
    "Anonymous play statistics (missions started, won and lost) help us balance the game. "
    "They carry no name and no message text.\n\n"
    "Uninstalling the game removes everything it stored.";

// ---- shared pieces ----

// A hidden popup; returns the window.
GameObject& MakeProfilePopup(GameObject& popupsRoot, std::string name, Rect window,
                             std::string title) {
    // MakePopup returns the window, and its parent is the popup's root. Only the root is switched
    // off, so activating that one object brings up the window and its contents.
    GameObject& frame = MakePopup(popupsRoot, std::move(name), window, std::move(title));
    frame.parent()->SetActive(false);
    return frame;
}

// The cross at the right of the window's header.
Button& MakeCross(GameObject& window, CanvasHandler& canvas,
                  std::string name = "OnClick_CloseSubMenu") {
    // The position is relative to the window, and its width is read from the RectTransform, which
    // the window must have. In a window 800 wide the cross spans x 740 to 788, leaving 12 to the
    // right edge.
    const float width = window.GetComponent<RectTransform>()->rect.width;
    return MakeButton(window, std::move(name), {width - 60, 8, 48, 48}, "",
                      Call(canvas, &CanvasHandler::OnClick_CloseSubMenu), "icon_close");
}

// The inverse of what MakeProfilePopup returns. The window must have a parent, as it is
// dereferenced without a check.
GameObject& PopupRoot(GameObject& window) {
    return *window.parent();
}

// A toggle's or slider's listener that calls a handler taking no value.
auto IgnoringValue(std::function<void()> handler) {
    // The generic lambda accepts whatever arguments the event passes and drops them, so the same
    // wrapper fits a toggle's bool and a slider's number. The handler is moved into the lambda,
    // which then owns it.
    return [handler = std::move(handler)](auto&&...) { handler(); };
}

// A caption on the left of a settings row.
void RowCaption(GameObject& row, std::string caption, float height) {
    Text& text = Label(row, "captionText", {0, 0, 220, height}, std::move(caption), 26);
    text.alignment = TextAlignment::Left;
    Localize(text);
}

// The caption passes through LocalizeCaption here, so callers give the English wording and need
// not localize it again.
Toggle& MakeSwitch(GameObject& parent, std::string name, Rect rect, std::string caption) {
    Toggle& toggle = MakeToggle(parent, std::move(name), rect, std::move(caption));
    LocalizeCaption(toggle.gameObject());
    return toggle;
}

// A pointer that nods towards `rect`'s left edge.
GameObject& MakePointer(GameObject& parent, std::string name, Rect rect) {
    // The tween moves between rect.x + 18 and rect.x, so the rect names the spot nearest to the
    // target. The pointer is returned hidden, and the caller stores it for whoever has to show it.
    Text& pointer = Label(parent, std::move(name), rect, "☚", 60, palette::kGold);
    auto& nod = pointer.gameObject().AddComponent<TweenAnimation>();
    nod.property = TweenProperty::Move;
    nod.from = {rect.x + 18, rect.y, 0};
    nod.to = {rect.x, rect.y, 0};
    nod.duration = 0.4f;
    nod.useRealTime = true;
    nod.loop = TweenLoop::PingPong;
    pointer.gameObject().SetActive(false);
    return pointer.gameObject();
}

// ---- settings ----

void BuildSwitches(GameObject& window, Settings& settings) {
    Toggle& sound = MakeSwitch(window, "soundToggle", {80, 92, 280, 56}, "Sound");
    // The listener is told that the switch changed but not to what, because IgnoringValue discards
    // the new state. Settings also gets the toggle itself, through which it can reach that state.
    sound.onValueChanged.Add(IgnoringValue(Call(settings, &Settings::OnClick_ToggleSound)));
    settings.soundToggle = sound;
    Toggle& bloom = MakeSwitch(window, "bloomToggle", {440, 92, 280, 56}, "Bloom");
    bloom.onValueChanged.Add(IgnoringValue(Call(settings, &Settings::OnClick_BloomColors)));
    settings.bloomToggle = bloom;
}

void BuildQualityButtons(GameObject& window, Settings& settings) {
    GameObject& row = Panel(window, "qualityRow", {80, 172, 640, 132});
    Text& caption = Label(row, "captionText", {0, 0, 640, 36}, "Quality", 26);
    caption.alignment = TextAlignment::Left;
    Localize(caption);
    // One row per quality level. The two pointers to members name the Settings fields that belong
    // to the level, so a single loop can fill three image fields and three sprite pairs. Adding a
    // level needs those two fields in Settings, a row here and room in the panel.
    struct Choice {
        const char* name;
        const char* caption;
        int level;
        Ref<Image> Settings::*image;
        std::array<std::string, 2> Settings::*sprites;
    };
    const Choice choices[] = {
        {"lowQuality", "Low", Settings::kLowQuality, &Settings::lowQuality,
         &Settings::lowQualitySprite},
        {"mediumQuality", "Medium", Settings::kMediumQuality, &Settings::mediumQuality,
         &Settings::mediumQualitySprite},
        {"highQuality", "High", Settings::kHighQuality, &Settings::highQuality,
         &Settings::highQualitySprite},
    };
    // The buttons are 200 wide and stand 220 apart, at x 0, 220 and 440. The third ends at 640,
    // the full width of the row, so a fourth would not fit without narrowing them.
    float x = 0;
    for (const Choice& choice : choices) {
        Button& button =
            MakeButton(row, choice.name, {x, 44, 200, 64}, choice.caption,
                       Call(settings, &Settings::OnClick_SetQuality, choice.level), kChoiceSprite);
        LocalizeCaption(button.gameObject());
        settings.*choice.image = button.GetComponent<Image>();
        // The order matters: index 0 is the look of a button not chosen, index 1 that of the
        // chosen one. All three are built with the first look, and none is marked as chosen here.
        settings.*choice.sprites = {kChoiceSprite, kChosenSprite};
        x += 220;
    }
    Text& notice = Localize(Label(row, "qualityWarning", {0, 108, 640, 28},
                                  "Graphics quality changed", 20, palette::kGold));
    // Stays hidden until Settings, which holds the object, shows it.
    notice.gameObject().SetActive(false);
    settings.qualityWarning = notice.gameObject();
}

void BuildSensitivityRow(GameObject& window) {
    GameObject& row = Panel(window, "senstivitySettings", {80, 320, 640, 56});
    RowCaption(row, "Sensitivity", 56);
    auto& sensitivity = row.AddComponent<SenstivitySettings>();
    // The range is 1 to 10. The slider ends at x 560, just before the figure that starts at 570;
    // that label is built empty and given to the component to fill in.
    Slider& slider = MakeSlider(row, "slider", {230, 12, 330, 32}, 1, 10);
    slider.onValueChanged.Add(IgnoringValue(Call(sensitivity, &SenstivitySettings::Test)));
    Text& value = Label(row, "settingText", {570, 0, 70, 56}, "", 26, palette::kGold);
    value.bold = true;
    sensitivity.slider = slider;
    sensitivity.settingText = value;
}

void BuildViewDistanceRow(GameObject& window) {
    GameObject& row = Panel(window, "slidersScript", {80, 392, 640, 56});
    RowCaption(row, "View Distance", 56);
    auto& sliders = row.AddComponent<SlidersScript>();
    // The range is 100 to 1000. Despite the handler's name, what it is bound to here is the view
    // distance slider, the only widget this component is given.
    Slider& far = MakeSlider(row, "farSlider", {230, 12, 330, 32}, 100, 1000);
    far.onValueChanged.Add(IgnoringValue(Call(sliders, &SlidersScript::OnChangeFOV)));
    sliders.farSlider = far;
}

// ---- daily reward ----

constexpr float kTileWidth = 136;
constexpr float kTileHeight = 250;
constexpr float kTileGap = 12;

// Builds one tile at x in the row; day counts from 1 and appears in both the object's name and its
// title. The icon's sprite and the amount are left empty, as the reward is not known here; the
// returned Tile hands those widgets to DailyRewardsInterface.
DailyRewardsInterface::Tile MakeDayTile(GameObject& row, int day, float x) {
    Image& frame =
        Picture(row, "day" + std::to_string(day), {x, 0, kTileWidth, kTileHeight}, "card");
    GameObject& tile = frame.gameObject();
    Localize(Label(tile, "dayText", {0, 10, kTileWidth, 34}, "DAY " + std::to_string(day), 24,
                   palette::kGold))
        .bold = true;
    Image& icon = Picture(tile, "icon", {28, 58, 80, 80}, "");
    Text& amount = Label(tile, "amountText", {6, 148, kTileWidth - 12, 64}, "", 22);
    amount.bold = true;
    // Covers the whole tile and is created last, so its 55 percent black dims the icon and the
    // amount without hiding them. The check and the word are its children, which is why one
    // SetActive on the mark switches the entire claimed look.
    Image& mark = Picture(tile, "claimedMark", {0, 0, kTileWidth, kTileHeight}, "");
    mark.color = kShade;
    Picture(mark.gameObject(), "check", {33, 66, 70, 70}, "toggle_check");
    Localize(Label(mark.gameObject(), "claimedText", {0, 206, kTileWidth, 32}, "CLAIMED", 20,
                   palette::kGold))
        .bold = true;
    mark.gameObject().SetActive(false);
    // Filled by position, so the order must match the members of Tile: frame, icon, amount,
    // claimed mark.
    return {frame, icon, amount, mark.gameObject()};
}

// Creates the calendar directly under popupsRoot, because the popup's root starts inactive and the
// calendar must not depend on it. The same object goes to the controller, to the main menu and,
// through the return value, to the popup's own components.
DailyRewards& BuildCalendar(GameObject& popupsRoot, CanvasHandler& canvas) {
    auto& calendar = popupsRoot.CreateChild("dailyReward").AddComponent<DailyRewards>();
    calendar.rewards = DailyRewards::LoadRecords(kCalendarFile);
    canvas.dailyReward = calendar;
    // The main menu can only receive the calendar if it is built and registered before this runs;
    // otherwise the step is passed over without a message.
    if (canvas.mainMenuScreen) {
        if (auto* menu = canvas.mainMenuScreen->GetComponent<MainMenu>())
            menu->dailyReward = calendar;
    }
    return calendar;
}

void BuildDayTiles(GameObject& window, DailyRewardsInterface& calendarView, size_t days) {
    // Every tile takes 136 plus a gap of 12, and the last gap is taken off again. Seven days give
    // 7 * 148 - 12 = 1024, which in the window of 1100 leaves a margin of 38 on each side. Eight
    // would need 1172 and run past the window, so a longer calendar calls for smaller tiles or a
    // wider window.
    const float rowWidth = static_cast<float>(days) * (kTileWidth + kTileGap) - kTileGap;
    const float windowWidth = window.GetComponent<RectTransform>()->rect.width;
    GameObject& row =
        Panel(window, "days", {(windowWidth - rowWidth) / 2, 124, rowWidth, kTileHeight});
    for (size_t i = 0; i < days; ++i) {
        const float x = static_cast<float>(i) * (kTileWidth + kTileGap);
        // Tiles are added in day order, so tile i shows day i + 1 and lines up with record i of
        // the calendar, whose size sets the loop's length.
        calendarView.tiles.push_back(MakeDayTile(row, static_cast<int>(i) + 1, x));
    }
}

void BuildClaimButtons(GameObject& window, DailyRewardsInterface& calendarView,
                       CanvasHandler& canvas) {
    Button& claim =
        MakeButton(window, "claimButton", {420, 452, 260, 84}, "Claim",
                   Call(calendarView, &DailyRewardsInterface::OnClick_Claim), "button_gold");
    LocalizeCaption(claim.gameObject());
    calendarView.claimButton = claim;
    // Placed to the right of the claim button, which ends at x 680; the pointer nods between x 718
    // and 700.
    calendarView.claimButtonPointer = MakePointer(window, "claimButtonPointer", {700, 456, 80, 76});
    // This cross gets its own name in place of the default. Both it and Later close the popup
    // through the controller, and the view holds both buttons, so it can treat them together with
    // the claim button.
    calendarView.closeButton = MakeCross(window, canvas, "closeButton");
    Button& later =
        MakeButton(window, "closeButton2", {40, 468, 200, 64}, "Later",
                   Call(canvas, &CanvasHandler::OnClick_CloseSubMenu), "button_secondary");
    LocalizeCaption(later.gameObject());
    calendarView.closeButton2 = later;
}

// ---- language ----

struct LanguageChoice {
    // This number, and not the row's index, is what SetLanguage receives. Reordering the table
    // moves the buttons but keeps their meaning, as long as each number stays with its caption.
    int number;  // the profile's language number, from 1
    const char* caption;
    bool rightToLeft;
};

constexpr LanguageChoice kLanguageChoices[] = {
    {1, "العربية", true},    {2, "中文", false},     {3, "Nederlands", false},
    {4, "English", false},   {5, "Filipino", false}, {6, "Français", false},
    {7, "Deutsch", false},   {8, "हिन्दी", false},    {9, "Indonesia", false},
    {10, "Italiano", false}, {11, "日本語", false},  {12, "Português", false},
    {13, "Русский", false},  {14, "Español", false}, {15, "Türkçe", false},
    {16, "اردو", true},
};

}  // namespace

// The Settings component sits on the root, while the sensitivity and view distance rows carry
// components of their own and are not linked to it. The rows are laid out by fixed y positions,
// 92, 172, 320 and 392, so a taller row means moving those below it.
GameObject& BuildSettingsPopup(GameObject& popupsRoot, CanvasHandler& canvas) {
    GameObject& window =
        MakeProfilePopup(popupsRoot, "settingsPanel", {240, 110, 800, 480}, "Settings");
    GameObject& popup = PopupRoot(window);
    MakeCross(window, canvas);
    auto& settings = popup.AddComponent<Settings>();
    BuildSwitches(window, settings);
    BuildQualityButtons(window, settings);
    BuildSensitivityRow(window);
    BuildViewDistanceRow(window);
    // Settings::kDebuggerTaps taps on the title's left corner open the ad SDK's debugging screen.
    Button& debug = MakeButton(window, "OnClick_ShowDebugger", {0, 0, 120, 64}, "",
                               Call(settings, &Settings::OnClick_ShowDebugger), "");
    // Made transparent and not inactive: the button must stay present to receive taps, yet show
    // nothing over the title.
    debug.GetComponent<Image>()->color = Color::clear();
    canvas.settingsPanel = popup;
    return popup;
}

GameObject& BuildNamePopup(GameObject& popupsRoot, CanvasHandler& canvas) {
    GameObject& window = MakeProfilePopup(popupsRoot, "namePanel", {340, 160, 600, 400}, "Name");
    GameObject& popup = PopupRoot(window);
    MakeCross(window, canvas);
    auto& names = popup.AddComponent<NameManager>();
    Text& prompt = Label(window, "nameText", {40, 84, 520, 52}, "", 30, palette::kGold);
    // NameManager is given the typer and not the label, so the prompt's text goes through
    // TextTyper, which needs textt to know where to write.
    auto& typer = prompt.gameObject().AddComponent<TextTyper>();
    typer.textt = prompt;
    names.nameText = typer;
    InputField& field = MakeInputField(window, "nameInput", {90, 152, 420, 64}, "");
    // Taken from NameManager's own constant, so the field and the code that handles the name
    // cannot disagree on the length.
    field.characterLimit = NameManager::kNameLimit;
    names.nameInput = field.gameObject();
    names.placeholderText = field.placeholder;
    Text& required = Localize(
        Label(window, "required", {40, 226, 520, 34}, "Please enter a name!", 24, kWarning));
    // The reminder is built hidden. NameManager holds it along with the field and the OK button,
    // whose press runs SetName; no closing is bound to OK here.
    required.gameObject().SetActive(false);
    names.required = required.gameObject();
    Button& ok = MakeButton(window, "okButton", {190, 290, 220, 72}, "OK",
                            Call(names, &NameManager::SetName));
    LocalizeCaption(ok.gameObject());
    names.okButton = ok.gameObject();
    canvas.namePanel = popup;
    return popup;
}

GameObject& BuildPrivacyPolicyPopup(GameObject& popupsRoot, CanvasHandler& canvas) {
    GameObject& window =
        MakeProfilePopup(popupsRoot, "privacyPolicyPopup", {190, 80, 900, 560}, "Privacy Policy");
    GameObject& popup = PopupRoot(window);
    MakeCross(window, canvas);
    auto& policy = popup.AddComponent<PrivacyPolicy>();
    // Built empty: the component gets both the label and the wording, and joining the two is left
    // to it.
    Text& text = Label(window, "m_Text_privacyPolicy", {48, 88, 804, 360}, "", 22);
    text.alignment = TextAlignment::Left;
    policy.m_Text_privacyPolicy = text;
    policy.AgrementText = kPrivacyPolicyText;
    // This button goes through the controller's back handling, while the cross above closes the
    // submenu directly.
    Button& close =
        MakeButton(window, "OnClick_HandleBackMenu", {320, 470, 260, 64}, "Close",
                   Call(canvas, &CanvasHandler::OnClick_HandleBackMenu), "button_secondary");
    LocalizeCaption(close.gameObject());
    return popup;
}

// Besides the popup this creates the scene's LanguageManager, as a child of popupsRoot, so it is
// not disabled along with the hidden popup. Leaving this builder out would therefore cost the
// other screens their word lookup too. The component's languagePanel is the window, whereas the
// returned object is the root.
GameObject& BuildLanguagePopup(GameObject& popupsRoot, CanvasHandler& canvas) {
    GameObject& window =
        MakeProfilePopup(popupsRoot, "languagePopup", {190, 90, 900, 500}, "Language");
    GameObject& popup = PopupRoot(window);
    MakeCross(window, canvas);
    auto& languages = popup.AddComponent<LanguageSelectManager>();
    // The word lookup every localized label of the scene reads.
    popupsRoot.CreateChild("languageManager").AddComponent<LanguageManager>();
    languages.languagePanel = window;
    constexpr float kWidth = 196;
    constexpr float kHeight = 80;
    constexpr float kGap = 16;
    for (size_t i = 0; i < std::size(kLanguageChoices); ++i) {
        const LanguageChoice& choice = kLanguageChoices[i];
        // Four buttons to a row, filled from left to right. Choice 5 has column 1 and row 1, which
        // gives x = 34 + 212 = 246 and y = 88 + 96 = 184. The sixteen choices make four rows, the
        // last ending at y 456 in a window 500 high, so a fifth row would not fit.
        const float x = 34 + static_cast<float>(i % 4) * (kWidth + kGap);
        const float y = 88 + static_cast<float>(i / 4) * (kHeight + kGap);
        // Captions written from right to left are shaped before they reach the button; the others
        // are used as they stand. None is localized, since each language is to be recognised by
        // its own name whatever the current one is.
        const std::string caption =
            choice.rightToLeft ? ShapeArabic(choice.caption) : choice.caption;
        MakeButton(window, "SetLanguage_" + std::to_string(choice.number), {x, y, kWidth, kHeight},
                   caption, Call(languages, &LanguageSelectManager::SetLanguage, choice.number),
                   "button_secondary");
    }
    return popup;
}

GameObject& BuildDailyRewardPopup(GameObject& popupsRoot, CanvasHandler& canvas) {
    // The calendar comes first because the components below keep references to it and the number
    // of tiles is taken from its loaded rewards.
    DailyRewards& calendar = BuildCalendar(popupsRoot, canvas);
    GameObject& window =
        MakeProfilePopup(popupsRoot, "dailyRewardPopup", {90, 70, 1100, 580}, "Daily Reward");
    GameObject& popup = PopupRoot(window);
    auto& calendarView = popup.AddComponent<DailyRewardsInterface>();
    calendarView.dailyRewards = calendar;
    // The view belongs to a general package and takes its wording through this function, so the
    // package needs no knowledge of the game's LanguageManager.
    calendarView.wording = [](std::string_view line, std::string_view argument) {
        return LanguageManager::Localize(line, argument);
    };
    auto& manager = popup.AddComponent<DailyRewardMenuManager>();
    manager.canvasHandler = canvas;
    manager.dailyReward = calendar;
    manager.rewardsInterface = calendarView;
    Localize(Label(window, "subtitleText", {0, 76, 1100, 36},
                   "Come back every day for a bigger reward!", 24, palette::kMutedInk));
    BuildDayTiles(window, calendarView, calendar.rewards.size());
    Text& timer = Label(window, "timerText", {0, 392, 1100, 44}, "", 28, palette::kGold);
    timer.bold = true;
    calendarView.timerText = timer;
    BuildClaimButtons(window, calendarView, canvas);
    return popup;
}

GameObject& BuildLevelUpPopup(GameObject& popupsRoot, CanvasHandler& canvas) {
    GameObject& window =
        MakeProfilePopup(popupsRoot, "levelUpPopup", {340, 100, 600, 520}, "Level Up");
    GameObject& popup = PopupRoot(window);
    auto& levelUp = popup.AddComponent<LevelUpMenuManager>();
    levelUp.canvasHandler = canvas;
    // The sentence and the number are separate labels: the sentence can be translated as a fixed
    // line, and the component writes only the figure.
    Localize(Label(window, "reachedText", {0, 84, 600, 40}, "You reached level", 28,
                   palette::kMutedInk));
    Text& level = Label(window, "currentLevelText", {0, 124, 600, 120}, "", 110, palette::kGold);
    level.bold = true;
    levelUp.currentLevelText = level;
    Text& caption =
        Label(window, "rewardCaptionText", {0, 260, 600, 36}, "Reward", 26, palette::kMutedInk);
    Localize(caption);
    Picture(window, "cashIcon", {196, 306, 64, 64}, "coin");
    Text& reward = Label(window, "rewardText", {272, 306, 200, 64}, "", 52);
    reward.alignment = TextAlignment::Left;
    reward.bold = true;
    levelUp.rewardText = reward;
    // The only button added here: there is no cross, so the way out that this builder offers leads
    // through collecting the reward.
    Button& collect =
        MakeButton(window, "OnClick_CollectReward", {170, 410, 260, 80}, "Collect",
                   Call(levelUp, &LevelUpMenuManager::OnClick_CollectReward), "button_gold");
    LocalizeCaption(collect.gameObject());
    if (canvas.mainMenuScreen) {
        // The same hero and stage as the main menu.
        if (auto* menu = canvas.mainMenuScreen->GetComponent<MainMenu>()) {
            // Copied once, at build time. If the main menu gets another hero or camera later,
            // these fields do not follow.
            levelUp.character = menu->character;
            levelUp.characterCamera = menu->characterCamera;
            levelUp.characterCameraViewPos = menu->characterCameraViewPos;
        }
    }
    return popup;
}

}  // namespace kage::content
