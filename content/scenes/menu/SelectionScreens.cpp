/*
 * Builds the mode selection and level selection screens and registers them with the controller.
 * MakeScreen gives both the same hidden frame with title and back button; each builder then adds
 * its logic component, ModeSelectionMenuManager or LevelSelect, makes the widgets that call it and
 * stores in it those it has to update. Positions are worked out from a few constants, so cards,
 * mission buttons, their names and the trail behind them move together. The controller's loading
 * panel must be in place beforehand, because both components take over its references while they
 * are built.
 */
#include "content/scenes/menu/SelectionScreens.h"

#include <memory>
#include <string>
#include <vector>

#include "content/ui/Call.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/LevelObjective.h"
#include "game/menus/LevelSelect.h"
#include "game/menus/ModeSelectionMenuManager.h"
#include "game/menus/TextTyper.h"
#include "game/profile/GameData.h"
#include "packages/tween/TweenAnimation.h"

namespace kage::content {
namespace {

// ---- shared pieces ----

constexpr const char* kCardSprite = "card";
constexpr const char* kCardChosenSprite = "card_selected";
constexpr const char* kMissionSprite = "button_secondary";
constexpr const char* kMissionChosenSprite = "button";

// Grows the list just far enough for the slot and never shrinks it, so the menus can be registered
// in any order. With two entries and slot 5 it is resized to six; slots 2 to 4 stay empty until
// their own menus arrive. Registering a slot again replaces the earlier menu.
void RegisterMenu(CanvasHandler& canvas, MenuNames slot, GameObject& menu) {
    const auto index = static_cast<size_t>(slot);
    if (canvas.menusList.size() <= index) canvas.menusList.resize(index + 1);
    canvas.menusList[index] = menu;
}

// Copies three references, so both screens drive the one panel the controller owns. They are
// copied only once: whatever the controller's loading holds at this moment is what the screen
// keeps.
void ShareLoadingPanel(const CanvasHandler& canvas, LoadingScreen& loading) {
    loading.loadingScreen = canvas.loading.loadingScreen;
    loading.loadingMessageText = canvas.loading.loadingMessageText;
    loading.loadingSlider = canvas.loading.loadingSlider;
}

// A hidden full-screen menu with its title and a back button at the top left.
GameObject& MakeScreen(GameObject& menusRoot, std::string name, std::string title,
                       CanvasHandler& canvas) {
    GameObject& screen =
        Picture(menusRoot, std::move(name), kFullScreen, "panel_dark").gameObject();
    screen.SetActive(false);
    Localize(Label(screen, "titleText", {0, 92, 1280, 56}, std::move(title), 40)).bold = true;
    Picture(screen, "accentLine", {590, 148, 100, 4}, "").color = palette::kAccent;
    MakeButton(screen, "OnClick_HandleBackMenu", {40, 92, 80, 56}, "",
               Call(canvas, &CanvasHandler::OnClick_HandleBackMenu), "icon_back");
    return screen;
}

// A bouncing pointer with a line of advice: the first-visit hint.
GameObject& MakeHint(GameObject& screen, Rect rect, std::string advice, float bounce) {
    // The inner positions are relative to rect. With a width of 450 the advice ends at x 370, and
    // the pointer swings from 380 to 398 for a bounce of 18, so it never runs into the text. The
    // hint is returned hidden for the screen's component to show.
    GameObject& hint = Panel(screen, "tutorialAnim", rect);
    Localize(Label(hint, "adviceText", {0, 0, rect.width - 80, rect.height}, std::move(advice), 22,
                   palette::kGold))
        .alignment = TextAlignment::Right;
    Text& pointer =
        Label(hint, "pointer", {rect.width - 52, 0, 44, rect.height}, "▶", 40, palette::kGold);
    auto& tween = pointer.gameObject().AddComponent<TweenAnimation>();
    tween.property = TweenProperty::Move;
    tween.from = {rect.width - 52 - bounce, 0, 0};
    tween.to = {rect.width - 52, 0, 0};
    tween.duration = 0.45f;
    tween.loop = TweenLoop::PingPong;
    hint.SetActive(false);
    return hint;
}

// ---- mode selection ----

struct ModeCard {
    const char* name;  // the button, after the handler and its mode number
    // Passed unchanged to OnClick_SelectMode. It counts from 1, so it is one more than the card's
    // index in the table.
    int mode;
    const char* icon;  // a glyph
    const char* title;
    const char* info;
};

constexpr float kCardWidth = 228;
constexpr float kCardHeight = 340;

Button& MakeModeCard(GameObject& screen, const ModeCard& card, float x,
                     ModeSelectionMenuManager& modes) {
    // The button's own caption is empty; icon, title and info are children of it, so the whole
    // card is one press area. Callers use the returned button to attach a badge or progress bar
    // and to reach its Image.
    Button& button = MakeButton(
        screen, card.name, {x, 190, kCardWidth, kCardHeight}, "",
        Call(modes, &ModeSelectionMenuManager::OnClick_SelectMode, card.mode), kCardSprite);
    GameObject& face = button.gameObject();
    Label(face, "iconText", {0, 24, kCardWidth, 110}, card.icon, 84);
    Localize(Label(face, "modeTitleText", {10, 146, kCardWidth - 20, 40}, card.title, 19)).bold =
        true;
    Localize(Label(face, "modeInfoText", {16, 190, kCardWidth - 32, 64}, card.info, 17,
                   palette::kMutedInk));
    return button;
}

// A strip at the foot of the card with its caption: the lock rules write "Locked"/"Unlocked".
Text& MakeBadge(Button& card, std::string captionName, std::string caption) {
    // The caption is not localized here. Callers wrap the fixed "Always open" in Localize, but
    // pass the two lock texts on to the component, which rewrites them.
    Image& badge = Picture(card.gameObject(), "lockBadge", {30, 272, kCardWidth - 60, 44}, "");
    badge.color = palette::kStrip;
    return Label(badge.gameObject(), std::move(captionName), {0, 0, kCardWidth - 60, 44},
                 std::move(caption), 22, palette::kGold);
}

Image& MakeProgressBar(Button& card) {
    GameObject& face = card.gameObject();
    Localize(Label(face, "progressText", {20, 262, kCardWidth - 40, 24}, "Campaign progress", 15,
                   palette::kMutedInk));
    GameObject& track =
        Picture(face, "progressTrack", {20, 292, kCardWidth - 40, 18}, "bar_bg").gameObject();
    Image& bar = Picture(track, "campaignProgressBar", {0, 0, kCardWidth - 40, 18}, "bar_fill");
    // With a horizontal fill the bar shows progress through its filled share and not its width, so
    // it has the same size as its track. The share itself is not set here.
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    return bar;
}

}  // namespace

void BuildModeSelection(GameObject& menusRoot, CanvasHandler& canvas) {
    GameObject& screen = MakeScreen(menusRoot, "modeSelection", "SELECT MODE", canvas);
    auto& modes = screen.AddComponent<ModeSelectionMenuManager>();
    modes.canvasHandler = canvas;
    const std::vector<std::string> looks = {kCardSprite, kCardChosenSprite};
    // All four modes get the same pair of sprites, the plain look at index 0 and the chosen look
    // at index 1.
    modes.campaignModeButtons = modes.pvpModeButtons = modes.defendModeButtons =
        modes.zombieModeButtons = looks;
    ShareLoadingPanel(canvas, modes.loading);

    constexpr ModeCard kCards[] = {
        {"OnClick_SelectMode_1", 1, "⚔", "STORY", "Twenty missions of the shadow clan"},
        {"OnClick_SelectMode_2", 2, "☗", "STORY II", "Ten missions after the war"},
        {"OnClick_SelectMode_3", 3, "⚑", "TEAM BATTLE",
         "Fight beside your clan. Opens at mission 6"},
        {"OnClick_SelectMode_4", 4, "⚒", "DEFEND THE BASE", "Hold the gate. Opens at mission 4"},
        {"OnClick_SelectMode_5", 5, "☠", "ZOMBIE MODE", "Survive the night of the undead"},
    };
    constexpr int kCardCount = 5;
    constexpr float kGap = 20;
    // Centres the row on a width of 1280: five cards take 1140 and four gaps 80, which leaves 30
    // on either side. The cards start at x 30, 278, 526, 774 and 1022. The card count has to match
    // the table above, since the loop and the indexes below rely on it.
    constexpr float kLeft = (1280 - kCardCount * kCardWidth - (kCardCount - 1) * kGap) / 2;
    Button* cards[kCardCount] = {};
    for (int i = 0; i < kCardCount; ++i) {
        cards[i] = &MakeModeCard(screen, kCards[i],
                                 kLeft + static_cast<float>(i) * (kCardWidth + kGap), modes);
    }
    modes.campaignButton = cards[0]->GetComponent<Image>();
    modes.campaignProgressBar = MakeProgressBar(*cards[0]);
    // The second campaign's card has no look of its own: choosing it lights the campaign card.
    Localize(MakeBadge(*cards[1], "openText", "Always open"));
    modes.pvpButton = cards[2]->GetComponent<Image>();
    modes.pvpText = MakeBadge(*cards[2], "pvpText", std::string(ModeSelectionMenuManager::kLocked));
    modes.defendModeButton = cards[3]->GetComponent<Image>();
    modes.defendBaseText =
        MakeBadge(*cards[3], "defendBaseText", std::string(ModeSelectionMenuManager::kLocked));
    Localize(MakeBadge(*cards[4], "openText", "Always open"));

    LocalizeCaption(MakeButton(screen, "OnClick_Next", {980, 590, 260, 80}, "NEXT",
                               Call(modes, &ModeSelectionMenuManager::OnClick_Next)));
    // Ends at x 970, just short of the Next button at 980, so that its arrow points at it.
    modes.tutorialAnim = MakeHint(screen, {520, 600, 450, 60}, "Choose a mode, then tap Next", 18);
    RegisterMenu(canvas, MenuNames::MODE_SELECTION, screen);
}

namespace {

// ---- level selection ----

constexpr int kMissionButtons = 20;
constexpr float kNodeSize = 110;
// The rect of the map on the screen. Everything placed on a page uses coordinates relative to the
// map's corner.
constexpr Rect kMap{40, 170, 740, 420};

// Where mission k of a page sits on the map: a trail that climbs and dips, the names above the
// high buttons and below the low ones.
constexpr float kHighY = 108;
// The two rows leave room for the trail between them: high buttons cover y 108 to 218, the band
// 232 to 242, low buttons 254 to 364. Changing one of these values changes the length of the
// stems, which must stay positive.
constexpr float kLowY = 254;
constexpr float kTrailY = 232;
constexpr float kTrailHeight = 10;
constexpr float kNameWidth = 190;
constexpr float kNameHeight = 44;
constexpr Color kTrailColor{0.55f, 0.45f, 0.30f, 0.55f};

// Even places are high and odd ones low, with k counted from 0 within the page.
[[nodiscard]] bool High(int k) {
    return k % 2 == 0;
}

// Neighbours are 138 apart for a width of 110. Place 3, for example, is low and lies at x 454, y
// 254.
Rect NodeRect(int k) {
    return {40 + static_cast<float>(k) * 138, High(k) ? kHighY : kLowY, kNodeSize, kNodeSize};
}

// Names are 190 wide, more than the 138 between buttons, so neighbours would overlap on one line.
// Putting them alternately above and below leaves 276 between names on the same side. For k = 0
// the name is at x 0, y 62; for k = 1 at x 138, y 366.
Rect NameRect(int k) {
    const Rect node = NodeRect(k);
    const float y = High(k) ? node.y - kNameHeight - 2 : node.y + kNodeSize + 2;
    return {node.x + (kNodeSize - kNameWidth) / 2, y, kNameWidth, kNameHeight};
}

// The trail behind a page's mission buttons: one band across, a stem to each button.
void MakeTrail(GameObject& page) {
    // The band runs from the centre of the first button to the centre of the last, so it does not
    // stick out beyond the outer stems.
    const float left = NodeRect(0).x + kNodeSize / 2;
    const float right = NodeRect(LevelSelect::kMissionsPerPage - 1).x + kNodeSize / 2;
    Picture(page, "trail", {left, kTrailY, right - left, kTrailHeight}, "").color = kTrailColor;
    for (int k = 0; k < LevelSelect::kMissionsPerPage; ++k) {
        const Rect node = NodeRect(k);
        // A stem fills the space between button and band. For a high button it goes from the
        // button's foot at 218 down to 232, for a low one from the band's lower edge at 242 to the
        // button's top at 254.
        const float top = High(k) ? node.y + kNodeSize : kTrailY + kTrailHeight;
        const float bottom = High(k) ? kTrailY : node.y;
        Picture(page, "trailStem", {node.x + kNodeSize / 2 - 4, top, 8, bottom - top}, "").color =
            kTrailColor;
    }
}

// A mission button: its number, its lock and its selection marker, in that order.
GameObject& MakeMissionButton(GameObject& page, int mission, Rect rect, LevelSelect& levels) {
    // The mission index counts from 0 in the object's name and in the call to LoadLevel, but the
    // player sees it from 1: LoadLevel_7 carries the number 8.
    Button& button = MakeButton(page, "LoadLevel_" + std::to_string(mission), rect, "",
                                Call(levels, &LevelSelect::LoadLevel, mission), kMissionSprite);
    GameObject& face = button.gameObject();
    Label(face, "levelNumberText", {0, 0, rect.width, rect.height}, std::to_string(mission + 1), 44)
        .bold = true;
    // The lock starts visible and the marker hidden, so until LevelSelect updates the button it
    // looks locked and not selected.
    Picture(face, "lockImage", {rect.width - 46, rect.height - 46, 44, 44}, "lock");
    Picture(face, "selectionMarker", {rect.width - 30, -14, 44, 44}, "star")
        .gameObject()
        .SetActive(false);
    return face;
}

// Gives the part of a mission's name after the first " - ": "A - B - C" becomes "B - C". A name
// without that separator is returned whole, and a mission beyond the end of the list gives an
// empty string, so a short list leaves blank labels and does not stop the build.
std::string ShortName(const GameData& data, int mission) {
    if (mission >= static_cast<int>(data.levelName_StoryOne.size())) return "";
    const std::string& name = data.levelName_StoryOne[static_cast<size_t>(mission)];
    const size_t dash = name.find(" - ");
    return dash == std::string::npos ? name : name.substr(dash + 3);
}

void MakePages(GameObject& map, LevelSelect& levels, const GameData& data) {
    // Whole division: missions left over after the last full page would get no button, so the
    // total should be a multiple of the page size.
    const int pages = kMissionButtons / LevelSelect::kMissionsPerPage;
    for (int p = 0; p < pages; ++p) {
        GameObject& page =
            Panel(map, "levelsPage_" + std::to_string(p), {0, 0, kMap.width, kMap.height});
        const int first = p * LevelSelect::kMissionsPerPage;
        // first is an index from 0, hence the + 1 for the first number shown. The last number
        // needs none, as the index of the page's last mission plus one is just first plus the page
        // size.
        Localize(Label(page, "pageTitleText", {0, 14, kMap.width, 40},
                       "CHAPTER " + std::to_string(p + 1) + "  ·  MISSIONS " +
                           std::to_string(first + 1) + "–" +
                           std::to_string(first + LevelSelect::kMissionsPerPage),
                       24, palette::kGold))
            .bold = true;
        MakeTrail(page);
        for (int k = 0; k < LevelSelect::kMissionsPerPage; ++k) {
            // Buttons are appended page by page, so the entry at index i is mission i, the same
            // number that its press passes to LoadLevel. Changing the order of the loops would
            // break that match.
            levels.levelsOfStoryOne.emplace_back(
                MakeMissionButton(page, first + k, NodeRect(k), levels));
            Localize(Label(page, "missionNameText", NameRect(k), ShortName(data, first + k), 17,
                           palette::kMutedInk));
        }
        // Only the first page starts active. All pages cover the same area, so showing two at once
        // would lay them over each other.
        page.SetActive(p == 0);
        levels.levelsPage.emplace_back(page);
    }
}

// One line of the card: a glyph and a caption on the left, the figure on the right.
Text& MakeFigure(GameObject& card, float y, std::string caption, std::string glyph,
                 std::string figureName) {
    // The figure is built empty and returned, so the caller can store it in LevelObjective; only
    // the caption is localized.
    Label(card, "figureIcon", {24, y, 40, 40}, std::move(glyph), 28, palette::kGold);
    Localize(
        Label(card, "figureCaption", {72, y, 200, 40}, std::move(caption), 20, palette::kMutedInk))
        .alignment = TextAlignment::Left;
    Text& figure = Label(card, std::move(figureName), {250, y, 150, 40}, "", 26, palette::kInk);
    figure.alignment = TextAlignment::Right;
    figure.bold = true;
    return figure;
}

LevelObjective& MakeMissionCard(GameObject& screen, LevelSelect& levels) {
    constexpr Rect kCard{810, 170, 430, 500};
    GameObject& card = Picture(screen, "lvlObjective", kCard, "panel").gameObject();
    auto& objective = card.AddComponent<LevelObjective>();
    // The card and the screen know each other: the card gets LevelSelect here, and the caller
    // stores the returned LevelObjective in it.
    objective.levelSelection = levels;

    GameObject& header =
        Picture(card, "header", {0, 0, kCard.width, 72}, "panel_header").gameObject();
    objective.missionCounterText =
        Label(header, "missionCounterText", {16, 0, kCard.width - 32, 72}, "", 22);
    objective.missionCounterText->bold = true;

    Localize(Label(card, "objectiveTitleText", {28, 84, 374, 30}, "OBJECTIVE", 18, palette::kGold))
        .alignment = TextAlignment::Left;
    Text& typed = Label(card, "objectiveText", {28, 116, 374, 140}, "", 21);
    typed.alignment = TextAlignment::Left;
    // The objective's text is given to LevelObjective as a typer and not as a plain label, so it
    // is written through TextTyper.
    auto& typer = typed.gameObject().AddComponent<TextTyper>();
    typer.textt = typed;
    objective.objectiveText = typer;

    Picture(card, "divider", {28, 276, 374, 2}, "").color = palette::kStrip;
    // The three lines are 44 apart and the last ends at y 416, just above the Play button at 420.
    // Another line would need the button moved down.
    objective.expText = MakeFigure(card, 288, "EXPERIENCE", "★", "expText");
    objective.levelCashText = MakeFigure(card, 332, "CASH REWARD", "◉", "levelCashText");
    objective.energyCost = MakeFigure(card, 376, "ENERGY COST", "⚡", "energyCost");

    LocalizeCaption(MakeButton(card, "PlayLevel", {65, 420, 300, 64}, "PLAY",
                               Call(levels, &LevelSelect::PlayLevel), "button_gold"));
    return objective;
}

}  // namespace

void BuildLevelSelection(GameObject& menusRoot, CanvasHandler& canvas) {
    GameObject& screen = MakeScreen(menusRoot, "levelSelection", "SELECT MISSION", canvas);
    auto& levels = screen.AddComponent<LevelSelect>();
    levels.canvasHandler = canvas;
    levels.selectedImg = kMissionChosenSprite;
    levels.defaultImg = kMissionSprite;
    ShareLoadingPanel(canvas, levels.loading);

    // Uses the controller's data when it has any and loads it otherwise. The data is needed here
    // only for the mission names, and the local pointer keeps it alive until the pages are built.
    const std::shared_ptr<const GameData> data =
        canvas.gameData ? canvas.gameData : GameData::Load();
    GameObject& map = Picture(screen, "missionMap", kMap, "panel").gameObject();
    MakePages(map, levels, *data);
    MakeButton(screen, "PreviousButton", {kMap.x, 606, 90, 64}, "◀",
               Call(levels, &LevelSelect::PreviousButton), "button_secondary");
    MakeButton(screen, "NextButton", {kMap.x + 106, 606, 90, 64}, "▶",
               Call(levels, &LevelSelect::NextButton), "button_secondary");

    levels.lvlObjective = MakeMissionCard(screen, levels);
    // Created after the card because it reaches over the card's left edge at x 810: the arrow
    // comes to rest at 808 to 852, next to the Play button, which starts at 875.
    levels.tutorialAnim =
        MakeHint(screen, {400, 600, 460, 60}, "Pick a mission, then tap Play", 18);
    // Stored twice: as a named field for direct use and in the list under its menu number.
    canvas.levelSelection = screen;
    RegisterMenu(canvas, MenuNames::LEVEL_SELECTION, screen);
}

}  // namespace kage::content
