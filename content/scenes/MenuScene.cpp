/*
 * Builds the whole menu scene in code: one canvas with the menus, popups, top bar and loading
 * overlays, and a CanvasHandler that steers them. Each builder creates its widgets, connects the
 * buttons to handler methods and stores references back in the handler. Menus and popups go into
 * two lists indexed by enum values, so each list is sized before any builder writes to it. Drawing
 * order is sibling order, which the last function corrects once everything exists.
 */
#include "content/scenes/MenuScene.h"

#include <string>

#include "content/scenes/menu/ArmoryScreen.h"
#include "content/scenes/menu/CharacterScreen.h"
#include "content/scenes/menu/MainMenuScreen.h"
#include "content/scenes/menu/ProfilePopups.h"
#include "content/scenes/menu/SelectionScreens.h"
#include "content/ui/StorePopups.h"
#include "content/ui/Call.h"
#include "content/ui/InfoPopupBuilder.h"
#include "content/ui/LoadingPanel.h"
#include "content/ui/NoInternetPopupBuilder.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/MRECLoading.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/InfoDialoge.h"
#include "game/menus/RestartTweenAnimations.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerDataController.h"
#include "game/store/MRECViewer.h"
#include "game/store/StoreManager.h"
#include "packages/tween/TweenAnimation.h"

namespace kage::content {
namespace {

// Size of the menu list, which is indexed by MenuNames; it must be larger than the highest value
// used.
constexpr int kMenuCount = 5;
// Slots 0 to 14: eleven real popups and four reserved ones. A new popup value beyond 14 needs a
// larger count.
constexpr int kPopupSlotCount = 15;
constexpr float kOverlaySeconds = 3;  // the short loading overlays of the menu scene

// The list must already have its full size, as the index is not checked. Whether the popup is
// shown is left as it was.
void PutPopup(CanvasHandler& canvas, SubMenuNames slot, GameObject& popup) {
    canvas.subMenusList[static_cast<size_t>(slot)] = popup;
}

// A popup that plays its entrance each time it opens.
void AddEntrance(GameObject& popup, GameObject& window) {
    // The restarting component sits on the popup's root, which is the object switched on and off,
    // while the animation itself sits on the inner window.
    popup.AddComponent<RestartTweenAnimations>();
    auto& pop = window.AddComponent<TweenAnimation>();
    pop.from = {0.85f, 0.85f, 1};
    pop.to = {1, 1, 1};
    pop.duration = 0.15f;
    // Runs on real time, so the entrance still plays while game time is stopped.
    pop.useRealTime = true;
}

// ---- top bar ----

void BuildTopBar(GameObject& canvas, CanvasHandler& handler) {
    GameObject& bar = Picture(canvas, "topBar", {0, 0, 1280, 84}, "top_bar").gameObject();
    auto& top = bar.AddComponent<TopBarScript>();
    GameObject& avatar = Picture(bar, "avatar", {20, 10, 64, 64}, "panel_header").gameObject();
    Label(avatar, "avatarText", {0, 0, 64, 64}, "忍", 40).bold = true;
    // Name, level and cash start empty; TopBarScript gets references to all three below.
    Text& name = Label(bar, "nameText", {98, 8, 420, 38}, "", 28);
    name.alignment = TextAlignment::Left;
    name.overflow = TextOverflow::SingleLine;  // a long name must not run over the level
    name.bold = true;
    Text& level = Label(bar, "levelText", {98, 46, 420, 30}, "", 22, palette::kGold);
    level.alignment = TextAlignment::Left;
    // Room for the largest cash there is (ten digits) on one line.
    Picture(bar, "cashIcon", {964, 18, 48, 48}, "coin");
    // Runs from x = 1022 to 1262, which leaves 18 units to the right edge of the 1,280-wide bar.
    Text& cash = Label(bar, "cashText", {1022, 18, 240, 48}, "", 32);
    cash.alignment = TextAlignment::Left;
    cash.bold = true;
    top.nameText = name;
    top.levelText = level;
    top.cashText = cash;
    // The scene builder later reaches the bar through this reference to move it forward, so it
    // must be set by then.
    handler.topBar = top;
}

// ---- full-screen menus ----

// The frame of a full-screen menu that another builder fills: its title and the way back.
GameObject& BuildScreenFrame(GameObject& menusRoot, CanvasHandler& canvas, std::string name,
                               std::string title, MenuNames slot) {
    GameObject& screen =
        Picture(menusRoot, std::move(name), kFullScreen, "panel_dark").gameObject();
    // Hidden from the start, before the title and button are added.
    screen.SetActive(false);
    Text& titleText = Label(screen, "titleText", {0, 110, 1280, 80}, std::move(title), 56);
    titleText.bold = true;
    Localize(titleText);
    MakeButton(screen, "OnClick_HandleBackMenu", {30, 100, 80, 80}, "",
               Call(canvas, &CanvasHandler::OnClick_HandleBackMenu), "icon_back");
    // Stored under the menu's enum value, so the handler can find the screen by slot; the list
    // must have been sized first.
    canvas.menusList[static_cast<size_t>(slot)] = screen;
    return screen;
}

// The list is sized first because the builders below store their screens in it by index.
void BuildMenus(GameObject& canvasRoot, CanvasHandler& canvas) {
    GameObject& menus = Panel(canvasRoot, "menus", kFullScreen);
    canvas.menusList.resize(kMenuCount);
    BuildMainMenu(menus, canvas);
    // The frame is made first and then filled, so the screen's content comes after the frame's
    // picture, title and back button and draws over them. The handler keeps this screen in a field
    // of its own as well as in its menu slot.
    canvas.gearSelection =
        BuildScreenFrame(menus, canvas, "gearSelection", "ARMORY", MenuNames::GEAR_SELECTION);
    BuildGearSelection(*canvas.gearSelection, canvas);
    // Mode and level selection get the menus root, not a ready frame, so they make their own
    // screen.
    BuildModeSelection(menus, canvas);
    BuildLevelSelection(menus, canvas);
    canvas.characterSelection = BuildScreenFrame(menus, canvas, "characterSelection",
                                                   "CHARACTERS", MenuNames::CHARACTER_SELECTION);
    BuildCharacterSelection(*canvas.characterSelection, canvas);
}

// ---- loading panels ----

// The short overlay with the medium-rectangle ad space in the middle.
GameObject& BuildMrecOverlay(GameObject& parent, std::string name) {
    // The panel builder needs a LoadingScreen to fill, but the real one belongs to a component
    // that can only be added once the panel exists. This local one carries the three references
    // across.
    LoadingScreen scratch{LoadingScreen::kMenuMessages};
    // The title stands higher, out of the ad's way.
    GameObject& panel = BuildLoadingPanel(parent, std::move(name), scratch, 100);
    auto& overlay = panel.AddComponent<MRECLoading>();
    overlay.loading.loadingScreen = scratch.loadingScreen;
    overlay.loading.loadingMessageText = scratch.loadingMessageText;
    overlay.loading.loadingSlider = scratch.loadingSlider;
    // Sets this overlay's fake loading to 3 seconds.
    overlay.loading.initialFakeLoadingDuration = kOverlaySeconds;
    // A 300 x 250 space in the middle of the width: 490 + 300 + 490 = 1,280.
    GameObject& ad = Picture(panel, "mrecView", {490, 330, 300, 250}, "panel_light").gameObject();
    ad.AddComponent<MRECViewer>();
    Localize(Label(ad, "adText", {0, 0, 300, 250}, "Advertisement", 20, palette::kMutedInk));
    return panel;
}

// ---- popups ----

// A slot nothing opens.
void BuildReservedSlot(GameObject& popups, CanvasHandler& canvas, int slot) {
    // Puts a real but hidden panel in the slot, so code that walks the list meets no empty entry.
    // The number in the name tells the panels apart.
    GameObject& reserved = Panel(popups, "reservedSlot_" + std::to_string(slot), kFullScreen);
    reserved.SetActive(false);
    canvas.subMenusList[static_cast<size_t>(slot)] = reserved;
}

void BuildInfoPopup(GameObject& popups, CanvasHandler& canvas) {
    // The namespace is needed because this function's own name hides the shared builder.
    InfoDialoge& info = content::BuildInfoPopup(popups, "infoPanel", "OnClick_HandleBackMenu",
                                                Call(canvas, &CanvasHandler::OnClick_HandleBackMenu));
    GameObject& popup = info.gameObject();
    // Relies on the builder naming its inner panel "window"; the result of Find is used without a
    // check, so a rename there must be made here too.
    AddEntrance(popup, popup.transform().Find("window")->gameObject());
    canvas.infoPanel = info;
    PutPopup(canvas, SubMenuNames::INFO_POPUP, popup);
}

void BuildPopups(GameObject& canvasRoot, CanvasHandler& canvas) {
    GameObject& popups = Panel(canvasRoot, "popups", kFullScreen);
    // Must come before the first PutPopup, which writes by index.
    canvas.subMenusList.resize(kPopupSlotCount);
    PutPopup(canvas, SubMenuNames::NAME_PANEL, BuildNamePopup(popups, canvas));
    PutPopup(canvas, SubMenuNames::PRIVACY_POLICY, BuildPrivacyPolicyPopup(popups, canvas));
    PutPopup(canvas, SubMenuNames::LANGUAGE_POPUP, BuildLanguagePopup(popups, canvas));
    PutPopup(canvas, SubMenuNames::SETTING_POPUP, BuildSettingsPopup(popups, canvas));
    // The three calls are given by position: close the store, open the grenade popup, open the
    // health kit popup.
    GameObject& store = BuildStorePopup(
        popups, StoreType::Menu,
        {Call(canvas, &CanvasHandler::OnClick_CloseSubMenu),
         Call(canvas, &CanvasHandler::OnClick_OpenGrenadePopup),
         Call(canvas, &CanvasHandler::OnClick_OpenHealthKitPopup)});
    // The builder isn't given the handler itself, so the store's manager gets it here.
    store.GetComponent<StoreManager>()->canvasHandler = canvas;
    PutPopup(canvas, SubMenuNames::STORE, store);
    BuildInfoPopup(popups, canvas);
    // Slots 6 and 8 to 10 have no popup, so they are filled by number; the others are filled by
    // enum name.
    BuildReservedSlot(popups, canvas, 6);
    PutPopup(canvas, SubMenuNames::LOADING, BuildMrecOverlay(popups, "loadingPopup"));
    for (int slot = 8; slot <= 10; ++slot) BuildReservedSlot(popups, canvas, slot);
    // The grenade and health kit stores are popups of their own, each in its own slot, so the
    // store's callbacks can open them.
    PutPopup(canvas, SubMenuNames::GRENADE_STORE, BuildGrenadeStorePopup(popups, StoreType::Menu));
    PutPopup(canvas, SubMenuNames::HEALTH_KIT_STORE, BuildHealthKitStorePopup(popups, StoreType::Menu));
    PutPopup(canvas, SubMenuNames::DAILY_REWARD, BuildDailyRewardPopup(popups, canvas));
    PutPopup(canvas, SubMenuNames::LEVEL_UP_POPUP, BuildLevelUpPopup(popups, canvas));
}

// The exit popup hangs on the canvas, not in the popup list; the handler holds it in its own
// field.
void BuildExitPopup(GameObject& canvasRoot, CanvasHandler& canvas) {
    GameObject& window = MakePopup(canvasRoot, "exitPopup", {390, 210, 500, 300}, "Exit Game");
    // MakePopup returns the inner window. Its parent is the popup's root, and that is what must be
    // hidden or shown.
    GameObject& popup = *window.parent();
    popup.SetActive(false);
    Localize(Label(window, "messageText", {30, 84, 440, 100}, "Leave the shadows for now?", 30));
    LocalizeCaption(MakeButton(window, "OnClick_ExitGame", {30, 200, 210, 72}, "EXIT",
                               Call(canvas, &CanvasHandler::OnClick_ExitGame))
                        .gameObject());
    // Cancel closes the popup directly, without going through the handler. It captures a Ref, not
    // a plain reference, so if the popup is gone by then get() returns null and the press does
    // nothing.
    Button& cancel = MakeButton(
        window, "cancelButton", {260, 200, 210, 72}, "CANCEL",
        [ref = Ref<GameObject>(popup)] {
            if (GameObject* p = ref.get()) p->SetActive(false);
        },
        "button_secondary");
    LocalizeCaption(cancel.gameObject());
    AddEntrance(popup, window);
    canvas.exitPopup = popup;
}

}  // namespace

void BuildMenuScene(Scene& scene) {
    // Everything visible hangs under this one object, so the order of its children is the drawing
    // order of the scene.
    GameObject& canvasRoot = GameObject::Create("Canvas", scene);
    canvasRoot.AddComponent<RectTransform>(kFullScreen);
    canvasRoot.AddComponent<Canvas>();
    // Added first, so it stays behind every other widget.
    Picture(canvasRoot, "background", kFullScreen, "panel_dark");

    // The controller wakes after the canvas, so every widget it shows is complete by then.
    auto& canvas = GameObject::Create("CanvasHandler", scene).AddComponent<CanvasHandler>();
    // Set before the handler is passed to any builder, so a builder that reads the game data finds
    // it there.
    canvas.gameData = GameData::Load();

    // The loading panel, the exit confirmation and the top bar are built before the screens
    // that refer to them, then moved to the front: later siblings draw on top.
    GameObject& loadingScreen = BuildLoadingPanel(canvasRoot, "loadingScreen", canvas.loading);
    BuildExitPopup(canvasRoot, canvas);
    BuildTopBar(canvasRoot, canvas);
    BuildMenus(canvasRoot, canvas);
    // From here the order is settled step by step. From back to front it ends as background,
    // menus, top bar, popups, exit popup, loadingMrec, loading screen, offline popup.
    canvas.topBar->gameObject().transform().SetAsLastSibling();
    BuildPopups(canvasRoot, canvas);
    // Moved after the popups are built; any earlier and they would cover the exit question.
    canvas.exitPopup->transform().SetAsLastSibling();
    canvas.loadingMrec = BuildMrecOverlay(canvasRoot, "loadingMrec");
    // Placed after loadingMrec, so the full loading screen covers the short overlay and everything
    // else made so far.
    loadingScreen.transform().SetAsLastSibling();
    // Built last, so it is on top of even the loading screen without being moved.
    NoInternetPopup& offline = BuildNoInternetPopup(canvasRoot);
    canvas.noInternetAvailablePopup = offline.gameObject();

    // Started on its own (a developer run), the menu still has its save file; after the boot
    // the boot's controller wins and this one removes itself.
    GameObject::Create("PlayerDataController", scene).AddComponent<PlayerDataController>();
}

}  // namespace kage::content
