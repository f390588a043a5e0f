/*
 * Lets tests act through presses on buttons wired to the components' own handlers and read the
 * outcome back as plain lists. The weapon kind is the common index: position k in tabs, slots,
 * models and markers is SelectedWeaponType k, and the pointer arrays in the build steps map it
 * onto separately named fields. The build steps also store the Refs that later steps and the
 * readers use, so their order matters.
 */
#pragma once
// The weapon selection on the menu controller's GEAR_SELECTION screen, laid out as the menu
// scene lays it out: the selection on the screen, then the specs panel, the stage models, the
// tabs, the slot rows with their markers and highlights, the action buttons, Next, and the
// lesson last. Five weapons per kind at the game's prices, a top bar, a preview camera
// template and the boot's seeds (variant 0 of every kind owned and equipped). The lesson is
// finished unless a test starts from a fresh save file with FreshSaveFile().
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/ui/Call.h"
#include "engine/audio/SoundLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/armory/DragMouseOrbit.h"
#include "game/armory/GearSelection.h"
#include "game/armory/GearSelectionTutorial.h"
#include "game/armory/GearSpecManager.h"
#include "game/armory/GearsButtonsToggle.h"
#include "game/armory/SelectedArmor.h"
#include "game/armory/WeaponCategory.h"
#include "game/armory/WeaponSkinSelector.h"
#include "game/audio/AudioManager.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PlayerDataController.h"
#include "game/profile/PlayerPrefsManager.h"
#include "tests/game/MenuTestKit.h"
#include "tests/game/menus/SelectionFixture.h"

namespace kage::testing {

class GearTest : public SelectionTest {
  protected:
    static constexpr const char* kNoCashCue = "noCash";
    static constexpr const char* kPurchaseCue = "gunPurchased";
    static constexpr const char* kCamera = "testGearCamera";
    // Sizes the grids below, while the pointer arrays in the build steps list six entries by hand.
    // A further kind needs an entry in each of them.
    static constexpr int kKinds = WeaponCategory::kCount;
    // Matches the five prices per kind and the five skin fields of a row; BuildRows would index
    // past its arrays with a larger value.
    static constexpr int kWeapons = 5;
    // All tabs and slots share these two looks, so a reading tells them apart by position, not by
    // name.
    static constexpr const char* kNormal = "normal";
    static constexpr const char* kChosen = "chosen";

    Ref<GearSelection> selection;
    Ref<GearsButtonsToggle> tabs;
    Ref<SelectedArmor> armor;
    Ref<GearSpecManager> specs;
    Ref<GearSelectionTutorial> lesson;
    Ref<Animator> heroAnimator;
    Ref<GameObject> hero;
    Ref<GameObject> viewPos;
    Ref<Text> topBarCash;
    std::array<Ref<Button>, kKinds> tabButtons;
    // Addressed as [kind][variant], like models and markers below it.
    std::array<std::array<Ref<Button>, kWeapons>, kKinds> slots;
    std::array<std::array<Ref<GameObject>, kWeapons>, kKinds> models;
    std::array<std::array<Ref<GameObject>, kWeapons>, kKinds> markers;
    Ref<Button> buy, equip, next, back;
    // buyObject and equipObject are the objects that carry the buy and equip buttons: the Button
    // is for pressing, the GameObject for asking whether it is on show.
    Ref<GameObject> buyObject, equipObject, equipped, lockImage, priceTag, rotHand;
    // Only the rows of kinds 0 and 1 have their scrollers kept, because the lesson is given just
    // those two.
    Ref<ScrollRect> axeScroll, clubScroll;

    void SetUp() override {
        // Comes first because everything below relies on data, canvas and the AudioManager
        // instance being there.
        SelectionTest::SetUp();
        // The position in a list is the variant: axe 2 costs 1200. Variant 0 costs nothing in each
        // list and is the one marked as owned below.
        data->axePrices = {0, 500, 1200, 2000, 3200};
        data->clubPrices = {0, 300, 900, 1800, 3000};
        data->macePrices = {0, 700, 1400, 2400, 3600};
        data->swordPrices = {0, 800, 1600, 2800, 4000};
        data->hammerPrices = {0, 900, 1800, 3000, 4500};
        data->bowPrices = {0, 1000, 2000, 3500, 5000};
        // Ownership and equipment go through WeaponCategory, so one loop covers the six kinds
        // without naming their separate preferences.
        for (int k = 0; k < kKinds; ++k) {
            Category(k).setOwned(0, WeaponCategory::kOwned);
            Category(k).setEquipped(0);
        }
        AudioManager::instance->noCashSound = AudioClip{kNoCashCue, 0.5f};
        AudioManager::instance->gunPurchasedSound = AudioClip{kPurchaseCue, 0.5f};
        // The selection is given this name and not an object, so BuildScreen must use the same
        // constant.
        Templates::Register(kCamera, [](GameObject& root) { root.AddComponent<DragMouseOrbit>(); });
        SaveFile().usedWeaponSelectionBefore = true;
        topBarCash = MakeTopBar(*canvas);
        BuildScreen(Menu(MenuNames::GEAR_SELECTION));
    }

    // ---- acting as the player ----

    void Open() const { canvas->OnClick_OpenGearSelection(); }
    void Leave() const { canvas->OnClick_HandleBackMenu(); }
    // A finger on the button: nothing happens while it is held or hidden.
    static bool Press(const Ref<Button>& button) {
        // The active check stands on the left so that a hidden button's Press is not called at
        // all. The result tells a test whether the press landed.
        return button->isActiveAndEnabled() && button->Press();
    }
    bool Tab(SelectedWeaponType kind) const { return Press(tabButtons[Index(kind)]); }
    bool Slot(SelectedWeaponType kind, int i) const {
        // The index is not checked: i must lie between 0 and 4, and -1 would turn into a huge
        // size_t.
        return Press(slots[Index(kind)][static_cast<size_t>(i)]);
    }

    // ---- what the player sees ----

    [[nodiscard]] static size_t Index(SelectedWeaponType kind) { return static_cast<size_t>(kind); }
    [[nodiscard]] static const WeaponCategory& Category(int k) {
        // The pointer is dereferenced unchecked, so k must name a real kind, 0 to kKinds - 1.
        return *WeaponCategory::Of(static_cast<SelectedWeaponType>(k));
    }
    [[nodiscard]] static const WeaponCategory& Category(SelectedWeaponType kind) {
        return *WeaponCategory::Of(kind);
    }
    [[nodiscard]] static PlayerDataSerializeable& SaveFile() {
        // Returns the loaded data itself, not a copy, so an assignment through it changes what the
        // game code reads.
        return PlayerDataController::instance->playerData;
    }
    // Changes the loaded data only and writes no file. It has to run before the lesson looks at
    // the flag.
    void FreshSaveFile() const { SaveFile().usedWeaponSelectionBefore = false; }

    // Every model on show, as "kind/index".
    [[nodiscard]] std::vector<std::string> ShownModels() const {
        std::vector<std::string> shown;
        for (int k = 0; k < kKinds; ++k) {
            for (int i = 0; i < kWeapons; ++i) {
                // Reads each model's own flag, so a model left on is reported even while the
                // screen is closed. Results come kind by kind: axe 1 and club 0 give "0/1", "1/0",
                // and expected lists must keep that order.
                if (models[static_cast<size_t>(k)][static_cast<size_t>(i)]->activeSelf())
                    shown.push_back(Model(k, i));
            }
        }
        return shown;
    }
    [[nodiscard]] static std::string Model(int kind, int index) {
        // The same text serves as display name and as part of the object names, so ShownName() can
        // be compared directly with Model(kind, index).
        return std::to_string(kind) + "/" + std::to_string(index);
    }
    [[nodiscard]] static std::string Model(SelectedWeaponType kind, int index) {
        return Model(static_cast<int>(kind), index);
    }
    // The slots of a row whose equipped marker is on.
    [[nodiscard]] std::vector<int> Markers(SelectedWeaponType kind) const {
        std::vector<int> on;
        for (int i = 0; i < kWeapons; ++i) {
            // Uses the marker's own flag, so a row can be checked while another tab is open and
            // this row is hidden.
            if (markers[Index(kind)][static_cast<size_t>(i)]->activeSelf()) on.push_back(i);
        }
        return on;
    }
    // The look of each tab, in tab order.
    [[nodiscard]] std::vector<std::string> TabLooks() const {
        std::vector<std::string> looks;
        // The toggle holds this same Image, so a redraw by the toggle shows up here.
        for (const auto& tab : tabButtons) looks.push_back(tab->GetComponent<Image>()->sprite);
        return looks;
    }
    [[nodiscard]] std::vector<float> Bars() const {
        return {specs->damageImg->fillAmount(), specs->accuracyImg->fillAmount(),
                specs->fireRateImg->fillAmount(), specs->stabilityImg->fillAmount()};
    }
    [[nodiscard]] std::string ShownName() const { return specs->gunsNameLabel->text; }
    [[nodiscard]] std::string Price() const { return selection->gearPriceText->text; }
    // Which of lock, price tag, Buy, Equip and Equipped are on show.
    [[nodiscard]] std::vector<std::string> Actions() const {
        std::vector<std::string> shown;
        // The result follows this order, so an owned but unequipped weapon has to be expected as a
        // list in the order lock, price, buy, equip, equipped, with the hidden ones left out.
        const std::pair<const char*, const Ref<GameObject>*> all[] = {{"lock", &lockImage},
                                                                      {"price", &priceTag},
                                                                      {"buy", &buyObject},
                                                                      {"equip", &equipObject},
                                                                      {"equipped", &equipped}};
        for (const auto& [name, object] : all) {
            // Asks the hierarchy, so an action also counts as hidden when the whole screen is
            // closed.
            if ((*object)->activeInHierarchy()) shown.emplace_back(name);
        }
        return shown;
    }
    [[nodiscard]] static std::vector<DragMouseOrbit*> Cameras() {
        return FindObjectsOfType<DragMouseOrbit>(true);
    }
    // The names of every button a finger could press now, in scene order.
    [[nodiscard]] static std::vector<std::string> Pressable() {
        std::vector<std::string> names;
        // Without the flag used in Cameras() the search leaves out inactive buttons, and
        // IsInteractable then drops the blocked ones. It covers the whole scene, so buttons
        // outside this screen can appear as well.
        for (Button* button : FindObjectsOfType<Button>()) {
            if (button->IsInteractable()) names.push_back(button->gameObject().name);
        }
        return names;
    }
    [[nodiscard]] static std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        // Asks for as many entries as the log holds. A test that cares about one action should
        // clear the log first.
        for (const StartedSound& sound : SoundLog::Recent(SoundLog::kRingSize))
            clips.push_back(sound.clip);
        return clips;
    }

  private:

    static Button& MakeButton(GameObject& parent, const std::string& name,
                              std::function<void()> onClick) {
        GameObject& object = parent.CreateChild(name);
        // The Image is needed on the same object because tabs and slots fetch it from the button
        // later. It starts with the normal look, so a chosen one was set by a component.
        object.AddComponent<Image>().sprite = kNormal;
        auto& button = object.AddComponent<Button>();
        button.onClick.Add(std::move(onClick));
        return button;
    }

    void BuildScreen(GameObject& screen) {
        // Created before any build step, as each of them links its part to this component.
        auto& chooser = screen.AddComponent<GearSelection>();
        chooser.canvasHandler = canvas;
        chooser.gearCamera = kCamera;
        selection = chooser;
        // Wired to the same controller method that Leave() calls, so pressing it and leaving
        // directly take the same route.
        back = MakeButton(screen, "OnClick_HandleBackMenu",
                          content::Call(*canvas, &CanvasHandler::OnClick_HandleBackMenu));
        // The order is binding: BuildRows adds to the tabs made by BuildTabs, and BuildLesson
        // needs tabs, slots, scrollers and action buttons. Moving a step forward would use a Ref
        // that is still empty.
        BuildSpecs(screen, chooser);
        BuildStage(screen, chooser);
        BuildTabs(screen, chooser);
        BuildRows(screen, chooser);
        BuildActions(screen, chooser);
        BuildLesson(screen, chooser);
    }

    void BuildSpecs(GameObject& screen, GearSelection& chooser) {
        GameObject& panel = screen.CreateChild("specs");
        auto& manager = panel.AddComponent<GearSpecManager>();
        // The lists stand in kind order, so names[1] is the club list. A swapped pair would show
        // another kind's names.
        std::vector<std::string>* names[] = {&manager.AxeName,    &manager.clubName,
                                             &manager.maceName,   &manager.swordName,
                                             &manager.hammerName, &manager.bowName};
        for (int k = 0; k < kKinds; ++k) {
            // Naming club 3 "1/3" makes the label itself say which kind and variant the panel
            // describes.
            for (int i = 0; i < kWeapons; ++i) names[k]->push_back(Model(k, i));
        }
        manager.gunsNameLabel = panel.CreateChild("gunsNameLabel").AddComponent<Text>();
        manager.damageImg = FilledBar(panel, "damageImg");
        manager.accuracyImg = FilledBar(panel, "accuracyImg");
        manager.fireRateImg = FilledBar(panel, "fireRateImg");
        manager.stabilityImg = FilledBar(panel, "stabilityImg");
        chooser.gearSpecs = manager;
        specs = manager;
    }

    void BuildStage(GameObject& screen, GearSelection& chooser) {
        // Starts hidden, so a test that finds the figure active knows it was switched on after the
        // build.
        GameObject& figure = Hidden(screen, "character");
        chooser.character = figure;
        chooser.characterAnimator = figure.AddComponent<Animator>();
        hero = figure;
        heroAnimator = chooser.characterAnimator;
        std::vector<Ref<GameObject>>* gear[] = {&chooser.axeGear,    &chooser.clubGear,
                                                &chooser.maceGear,   &chooser.swordGear,
                                                &chooser.hammerGear, &chooser.bowGear};
        for (int k = 0; k < kKinds; ++k) {
            for (int i = 0; i < kWeapons; ++i) {
                // One hidden model goes both to the selection's list for its kind and to the
                // test's grid, so ShownModels() watches the objects the selection switches.
                GameObject& model = Hidden(screen, "model_" + Model(k, i));
                gear[k]->emplace_back(model);
                models[static_cast<size_t>(k)][static_cast<size_t>(i)] = model;
            }
        }
        GameObject& point = screen.CreateChild("gearCameraViewPos");
        // The selection gets the transform and the test keeps the object, so a camera's target can
        // be compared with it by address.
        chooser.gearCameraViewPos = point.transform();
        viewPos = point;
        rotHand = Hidden(screen, "rotHand");
        chooser.rotHand = rotHand;
        lockImage = screen.CreateChild("lockImage");
        chooser.lockImage = lockImage;
        // Actions() watches this parent while the selection is handed the text below it, so the
        // text must stay inside the tag.
        GameObject& tag = screen.CreateChild("priceTag");
        priceTag = tag;
        chooser.gearPriceText = tag.CreateChild("gearPriceText").AddComponent<Text>();
        chooser.grenadeCountText = screen.CreateChild("grenadeCountText").AddComponent<Text>();
        chooser.healthKitCountText = screen.CreateChild("healthKitCountText").AddComponent<Text>();
    }

    void BuildTabs(GameObject& screen, GearSelection& chooser) {
        GameObject& strip = screen.CreateChild("tabs");
        auto& toggle = strip.AddComponent<GearsButtonsToggle>();
        // The toggle needs the selection to pass a tab press on, and the selection gets the toggle
        // back at the end of this method, so the two refer to each other.
        toggle.gearSelection = chooser;
        Ref<Image>* images[] = {&toggle.axeImage,   &toggle.clubImage,   &toggle.maceImage,
                                &toggle.swordImage, &toggle.hammerImage, &toggle.bowImage};
        std::vector<std::string>* looks[] = {&toggle.axeSprites,    &toggle.clubSprites,
                                             &toggle.maceSprites,   &toggle.swordSprites,
                                             &toggle.hammerSprites, &toggle.bowSprites};
        for (int k = 0; k < kKinds; ++k) {
            // k is bound when the tab is made, so tab_3 always calls the handler with 3. The tab
            // number, the image and looks entries and the container added in BuildRows must
            // therefore agree.
            Button& tab = MakeButton(
                strip, "tab_" + std::to_string(k),
                content::Call(toggle, &GearsButtonsToggle::OnClick_ChangeWeaponContainer, k));
            *images[k] = tab.GetComponent<Image>();
            *looks[k] = {kNormal, kChosen};
            tabButtons[static_cast<size_t>(k)] = tab;
        }
        chooser.gearsButtonsToggle = toggle;
        tabs = toggle;
    }

    void BuildRows(GameObject& screen, GearSelection& chooser) {
        GameObject& holder = screen.CreateChild("slots");
        auto& marks = holder.AddComponent<SelectedArmor>();
        marks.gearSelection = chooser;
        chooser.selectedArmor = marks;
        armor = marks;
        // Both arrays here and the selectors below keep the kind order of the tabs; a swapped
        // entry would mark a slot in the wrong row.
        std::vector<Ref<Image>>* images[] = {&marks.axeImages,    &marks.clubImages,
                                             &marks.maceImages,   &marks.swordImages,
                                             &marks.hammerImages, &marks.bowImages};
        std::vector<Ref<GameObject>>* equips[] = {
            &marks.axeEquipedSprites,   &marks.clubEquipedSprites,   &marks.maceEquipedSprites,
            &marks.swordEquipedSprites, &marks.hammerEquipedSprites, &marks.bowEquipedSprites};
        Ref<WeaponSkinSelector>* selectors[] = {
            &chooser.axeSkinSelector,   &chooser.clubSkinSelector,   &chooser.maceSkinSelector,
            &chooser.swordSkinSelector, &chooser.hammerSkinSelector, &chooser.bowSkinSelector};
        for (int k = 0; k < kKinds; ++k) {
            // Each kind gets a scroller with a row inside it, the slots inside the row and a
            // marker inside each slot, so hiding the row hides its slots and markers too.
            GameObject& viewport = holder.CreateChild("scroll_" + std::to_string(k));
            auto& scroller = viewport.AddComponent<ScrollRect>();
            GameObject& row = viewport.CreateChild("row_" + std::to_string(k));
            auto& skins = row.AddComponent<WeaponSkinSelector>();
            // The skin selector has one field per slot instead of a list, so the loop below may
            // not go beyond five.
            Ref<Image>* skinImages[] = {&skins.skinOne, &skins.skinTwo, &skins.skinThree,
                                        &skins.skinFour, &skins.skinFive};
            std::vector<std::string>* skinLooks[] = {
                &skins.skinOneSprites, &skins.skinTwoSprites, &skins.skinThreeSprites,
                &skins.skinFourSprites, &skins.skinFiveSprites};
            for (int i = 0; i < kWeapons; ++i) {
                // The handler is given only the variant, not the kind. Which weapon slot 2 picks
                // therefore depends on the kind the selection currently has, as set by the open
                // tab.
                Button& slot = MakeButton(
                    row, "slot_" + Model(k, i),
                    content::Call(chooser, &GearSelection::OnClick_SelectGearByIndex, i));
                // Starts off, so Markers() lists only those switched on since the build.
                GameObject& marker = Hidden(slot.gameObject(), "equipedMarker");
                // The armor marks and the skin selector are given the same Image, so a sprite set
                // through one is what the other finds.
                images[k]->emplace_back(slot.GetComponent<Image>());
                equips[k]->emplace_back(marker);
                *skinImages[i] = slot.GetComponent<Image>();
                *skinLooks[i] = {kNormal, kChosen};
                slots[static_cast<size_t>(k)][static_cast<size_t>(i)] = slot;
                markers[static_cast<size_t>(k)][static_cast<size_t>(i)] = marker;
            }
            *selectors[k] = skins;
            // The index decides: row 0 holds the axes and row 1 the clubs.
            if (k == 0) axeScroll = scroller;
            if (k == 1) clubScroll = scroller;
            // The row and not its viewport is registered as the tab's container. Containers are
            // added in loop order, so entry k belongs to tab k.
            tabs->gearContainers.emplace_back(row);
        }
    }

    void BuildActions(GameObject& screen, GearSelection& chooser) {
        buy = MakeButton(screen, "buyButton",
                         content::Call(chooser, &GearSelection::OnClick_BuyGear));
        equip = MakeButton(screen, "equipButton",
                           content::Call(chooser, &GearSelection::Onclick_SelectGear));
        // The selection is given the objects, since it has to show and hide them, while tests and
        // lesson keep the Button.
        buyObject = buy->gameObject();
        equipObject = equip->gameObject();
        // A plain object without a Button, so it can show up in Actions() but not in Pressable().
        equipped = screen.CreateChild("equipedGearButton");
        chooser.purchaseGearButton = buyObject;
        chooser.equipGearButton = equipObject;
        chooser.equipedGearButton = equipped;
        // Leads on to the mode selection through the controller. The selection holds no reference
        // to it; the lesson does.
        next = MakeButton(screen, "nextButton",
                          content::Call(*canvas, &CanvasHandler::OnClick_OpenModeSelection));
    }

    void BuildLesson(GameObject& screen, GearSelection& chooser) {
        auto& tutorial =
            screen.CreateChild("selectionTutorial").AddComponent<GearSelectionTutorial>();
        tutorial.gearSelection = chooser;
        tutorial.buttonsToggle = tabs;
        // The enum index here and the plain 1 in the next line mean the same tab. The hint is a
        // child of that tab, so it disappears when the tab is hidden.
        tutorial.clubButton = tabButtons[Index(SelectedWeaponType::Club)];
        tutorial.clubButtonAnim = Hidden(tabButtons[1]->gameObject(), "clubButtonAnim");
        // Slots are added in variant order, so position i in the lesson's lists is variant i, as
        // in the grid.
        for (const auto& slot : slots[Index(SelectedWeaponType::Axe)])
            tutorial.axeButtons.push_back(slot);
        for (const auto& slot : slots[Index(SelectedWeaponType::Club)])
            tutorial.clubButtons.push_back(slot);
        tutorial.axeScrollRect = axeScroll;
        tutorial.clubScrollRect = clubScroll;
        // The variant comes from the lesson's own constant, so the fixture follows if it changes.
        // It must stay below kWeapons, as the array access is unchecked.
        const Ref<Button>& clubSlot =
            slots[Index(SelectedWeaponType::Club)][GearSelectionTutorial::kClubToBuy];
        tutorial.clubUpgrableButton = clubSlot;
        tutorial.clubUpgrableAnimation = Hidden(clubSlot->gameObject(), "clubUpgrableAnimation");
        tutorial.buyButton = buy;
        tutorial.buyButtonAnim = Hidden(buy->gameObject(), "buyButtonAnim");
        tutorial.equipButton = equip;
        tutorial.equipButtonAnim = Hidden(equip->gameObject(), "equipButtonAnim");
        tutorial.nextButton = next;
        tutorial.nextButtonAnim = Hidden(next->gameObject(), "nextButtonAnim");
        // The selection and the toggle get the lesson last, which closes the circle: the lesson
        // points at both of them, and both point back at it.
        chooser.selectionTutorial = tutorial;
        tabs->selectionTutorial = tutorial;
        lesson = tutorial;
    }
};

}  // namespace kage::testing
