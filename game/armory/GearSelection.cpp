/*
 * Drives the armory stage from two values: the weapon kind, asked from the tabs on each call, and
 * currentGearIndex, the variant kept here. Browsing changes the index and then redraws model,
 * specs, locks, price and camera from it; equipping and buying write through the kind's
 * WeaponCategory first and redraw afterwards. Nothing about ownership is cached, so CheckForLocks
 * has to run after each such write. Steps on the lesson's club are also passed to the tutorial
 * while it is pending.
 */
#include "game/armory/GearSelection.h"

#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Templates.h"
#include "game/armory/DragMouseOrbit.h"
#include "game/armory/GearSelectionTutorial.h"
#include "game/armory/GearSpecManager.h"
#include "game/armory/HeroWeapon.h"
#include "game/armory/GearsButtonsToggle.h"
#include "game/armory/SelectedArmor.h"
#include "game/armory/WeaponCategory.h"
#include "game/armory/WeaponSkinSelector.h"
#include "game/audio/AudioManager.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {
namespace {

using Prefs = PlayerPrefsManager;
// HideAllModels walks this list and dereferences GearOf's result unchecked, so a kind added here
// needs its case in GearOf as well. A kind left out would keep its models on the stage.
constexpr SelectedWeaponType kKinds[] = {SelectedWeaponType::Axe,    SelectedWeaponType::Club,
                                         SelectedWeaponType::Mace,   SelectedWeaponType::Sword,
                                         SelectedWeaponType::Hammer, SelectedWeaponType::Bow};

AudioManager* Audio() {
    return AudioManager::instance.get();
}

void PlayClick() {
    if (AudioManager* audio = Audio()) audio->Play_ButtonClickSound();
}

void SetShown(GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    SetShown(object.get(), shown);
}

// The tag around the price label: it is what the player sees come and go.
GameObject* PriceTag(const Ref<Text>& price) {
    // Null for a missing label and for a label without a parent alike; the pointer overload of
    // SetShown takes either.
    const Text* text = price.get();
    return text != nullptr ? text->gameObject().parent() : nullptr;
}

// The shown kind's price of `index` from the designer data the menu controller holds.
std::optional<int> PriceOf(const Ref<CanvasHandler>& canvas, const WeaponCategory& category,
                           int index) {
    const CanvasHandler* handler = canvas.get();
    // Missing designer data and a missing menu controller both come out as "no price", which is
    // different from a price of 0.
    if (handler == nullptr || handler->gameData == nullptr) return std::nullopt;
    return category.PriceOf(*handler->gameData, index);
}

bool IsTutorialClub(SelectedWeaponType kind, int index) {
    return kind == SelectedWeaponType::Club && index == GearSelectionTutorial::kClubToBuy;
}

}  // namespace

// ---- showing and hiding the menu ----

void GearSelection::OnEnable() {
    // Starts from an empty stage, because ShowModel below only switches one model on and hides no
    // other.
    HideAllModels();
    const WeaponCategory& axe = *WeaponCategory::Of(SelectedWeaponType::Axe);
    // Has to be set before ShowPrice and CheckForLocks, which both read currentGearIndex.
    currentGearIndex = axe.getEquipped();
    if (GearSpecManager* specs = gearSpecs.get()) specs->SetAxeSpecs(currentGearIndex);
    ShowModel(SelectedWeaponType::Axe, currentGearIndex, true);
    ReplaceCamera();
    SetShown(character, true);
    ShowPrice(axe);
    InitGrenadeAndHealthKit();
    CheckForLocks();
    SetShown(rotHand, true);
}

void GearSelection::OnDisable() {
    DestroyCamera();
    SetShown(character, false);
    HideAllModels();
}

void GearSelection::InitGrenadeAndHealthKit() {
    if (Text* grenades = grenadeCountText.get())
        grenades->text = std::to_string(Prefs::GetGrenadeCount());
    if (Text* kits = healthKitCountText.get())
        kits->text = std::to_string(Prefs::GetHealthCountCount());
}

// ---- browsing ----

void GearSelection::ResetGearIndex() {
    // The selection at the end hides just one model of the new kind. Without this sweep the
    // previous kind's weapon would stay on the stage beside the new one.
    HideAllModels();
    const SelectedWeaponType kind = ShownCategory();
    if (const WeaponCategory* category = WeaponCategory::Of(kind)) {
        if (Animator* animator = characterAnimator.get()) {
            // The hero's pose follows the kind and not the variant, so it is set here on a change
            // of kind and not for each slot pressed.
            animator->SetBool(kBowParameter, kind == SelectedWeaponType::Bow);
        }
        currentGearIndex = category->getEquipped();
    }
    // The index is already the equipped one, so this call hides and shows the same model and
    // brings specs, locks, price, highlight and camera into line. It also plays the click sound.
    OnClick_SelectGearByIndex(currentGearIndex);
}

void GearSelection::OnClick_SelectGearByIndex(int i) {
    PlayClick();
    const SelectedWeaponType kind = ShownCategory();
    if (const WeaponCategory* category = WeaponCategory::Of(kind)) {
        if (IsTutorialClub(kind, i)) {
            if (GearSelectionTutorial* tutorial = PendingTutorial()) tutorial->ClubWeaponClicked();
        }
        // Hiding comes first so that pressing the slot already shown leaves its model visible; in
        // the reverse order it would vanish.
        ShowModel(kind, currentGearIndex, false);
        currentGearIndex = i;
        ShowModel(kind, currentGearIndex, true);
        if (GearSpecManager* specs = gearSpecs.get()) specs->SetSpecs(kind, currentGearIndex);
        // Locks and price look up currentGearIndex, so they follow its change.
        CheckForLocks();
        ShowPrice(*category);
        if (WeaponSkinSelector* skins = SkinSelectorOf(kind)) skins->OnClick_SelectSkin(i);
    }
    // Every selection starts a fresh camera at its template's pose.
    ReplaceCamera();
}

void GearSelection::CheckForLocks() {
    // Leaves one of three states: not owned shows lock, Buy and price tag; owned shows Equip;
    // owned and equipped shows the Equipped button. Since equipped also requires owned, two of
    // these buttons are never switched on together.
    const WeaponCategory* category = WeaponCategory::Of(ShownCategory());
    if (category == nullptr) return;
    const bool owned = category->IsOwned(currentGearIndex);
    SetShown(lockImage, !owned);
    SetShown(purchaseGearButton, !owned);
    SetShown(PriceTag(gearPriceText), !owned);
    const bool equipped = owned && category->IsEquipped(currentGearIndex);
    SetShown(equipGearButton, owned && !equipped);
    SetShown(equipedGearButton, equipped);
}

// ---- equipping and buying ----

void GearSelection::Onclick_SelectGear() {
    PlayClick();
    const SelectedWeaponType kind = ShownCategory();
    const WeaponCategory* category = WeaponCategory::Of(kind);
    if (category == nullptr) return;
    if (IsTutorialClub(kind, currentGearIndex)) {
        if (GearSelectionTutorial* tutorial = PendingTutorial()) tutorial->ClubWeaponEquiped();
    }
    // The equip button shows only for owned weapons, so ownership is not asked again.
    category->setEquipped(currentGearIndex);
    HeroWeapon::Set(kind);
    // Runs after the new variant is stored, so that Equip gives way to Equipped at once.
    CheckForLocks();
    if (SelectedArmor* markers = selectedArmor.get()) markers->CheckEquiped();
}

void GearSelection::OnClick_BuyGear() {
    PlayClick();
    const SelectedWeaponType kind = ShownCategory();
    const WeaponCategory* category = WeaponCategory::Of(kind);
    if (category == nullptr) return;
    const std::optional<int> price = PriceOf(canvasHandler, *category, currentGearIndex);
    // Without a price nothing is sold: the weapon is neither marked owned nor charged as free.
    if (!price) {
        Debug::LogError("GearSelection: no price for weapon " + std::to_string(currentGearIndex) +
                        " of kind " + std::to_string(static_cast<int>(kind)));
        return;
    }
    // Cash equal to the price is enough: at 500 cash a weapon for 500 is sold, while one for 501
    // opens the store. Returning here leaves profile and tutorial untouched.
    if (*price > Prefs::GetCash()) {
        if (AudioManager* audio = Audio()) audio->Play_NoCash();
        if (CanvasHandler* canvas = canvasHandler.get()) canvas->ShowSubMenu(SubMenuNames::STORE);
        return;
    }
    // Ownership is not asked first: CheckForLocks shows the purchase button only for weapons not
    // owned. Another caller would have to check, or an owned weapon would be paid for again.
    category->setOwned(currentGearIndex, WeaponCategory::kOwned);
    Prefs::DeductCash(*price);
    CheckForLocks();
    // The top bar is set up again after the deduction, so that it can pick up the new cash.
    if (TopBarScript* bar = canvasHandler ? canvasHandler->topBar.get() : nullptr)
        bar->Initialization();
    if (AudioManager* audio = Audio()) audio->Play_GunPurchased();
    // Reported only after a completed sale, so a player short of cash stays at the lesson's Buy
    // step.
    if (IsTutorialClub(kind, currentGearIndex)) {
        if (GearSelectionTutorial* tutorial = PendingTutorial()) tutorial->ClubWeaponPurchased();
    }
}

// ---- internals ----

SelectedWeaponType GearSelection::ShownCategory() const {
    const GearsButtonsToggle* tabs = gearsButtonsToggle.get();
    return tabs != nullptr ? tabs->selectedWeaponType : SelectedWeaponType::Axe;
}

// Null only for a value outside the six kinds; an empty list still gives a valid pointer.
const std::vector<Ref<GameObject>>* GearSelection::GearOf(SelectedWeaponType type) const {
    switch (type) {
        case SelectedWeaponType::Axe:
            return &axeGear;
        case SelectedWeaponType::Club:
            return &clubGear;
        case SelectedWeaponType::Mace:
            return &maceGear;
        case SelectedWeaponType::Sword:
            return &swordGear;
        case SelectedWeaponType::Hammer:
            return &hammerGear;
        case SelectedWeaponType::Bow:
            return &bowGear;
    }
    return nullptr;
}

WeaponSkinSelector* GearSelection::SkinSelectorOf(SelectedWeaponType type) const {
    switch (type) {
        case SelectedWeaponType::Axe:
            return axeSkinSelector.get();
        case SelectedWeaponType::Club:
            return clubSkinSelector.get();
        case SelectedWeaponType::Mace:
            return maceSkinSelector.get();
        case SelectedWeaponType::Sword:
            return swordSkinSelector.get();
        case SelectedWeaponType::Hammer:
            return hammerSkinSelector.get();
        case SelectedWeaponType::Bow:
            return bowSkinSelector.get();
    }
    return nullptr;
}

void GearSelection::ShowModel(SelectedWeaponType type, int index, bool shown) const {
    const std::vector<Ref<GameObject>>* models = GearOf(type);
    // An index without a model is ignored, so an equipped variant missing from the scene's list
    // leaves the stage empty instead of reading past its end.
    if (models == nullptr || index < 0 || static_cast<size_t>(index) >= models->size()) return;
    SetShown((*models)[static_cast<size_t>(index)], shown);
}

void GearSelection::HideAllModels() const {
    for (SelectedWeaponType kind : kKinds) {
        for (const Ref<GameObject>& model : *GearOf(kind)) SetShown(model, false);
    }
}

std::optional<int> GearSelection::ShownPrice() const {
    const WeaponCategory* category = WeaponCategory::Of(ShownCategory());
    return category != nullptr ? PriceOf(canvasHandler, *category, currentGearIndex) : std::nullopt;
}

void GearSelection::ShowPrice(const WeaponCategory& category) const {
    Text* label = gearPriceText.get();
    if (label == nullptr) return;
    const std::optional<int> price = PriceOf(canvasHandler, category, currentGearIndex);
    // A price of 0 is written as "0"; only a missing one blanks the label.
    label->text = price ? std::to_string(*price) : "";
}

void GearSelection::ReplaceCamera() {
    // The old camera goes first, even when no template is set, so two never render the stage
    // together.
    DestroyCamera();
    if (gearCamera.empty()) return;
    GameObject* made = Instantiate(gearCamera);
    cam = made;
    auto* orbit = made != nullptr ? made->GetComponent<DragMouseOrbit>() : nullptr;
    // Without a view point the orbit has no target and the camera rests at its template's pose.
    if (orbit != nullptr && gearCameraViewPos) orbit->SetTarget(*gearCameraViewPos);
}

void GearSelection::DestroyCamera() {
    if (GameObject* old = cam.get()) Destroy(*old);
    // Clearing the reference keeps a later call, such as closing the menu after a replacement
    // failed, from destroying the same camera again.
    cam.reset();
}

GearSelectionTutorial* GearSelection::PendingTutorial() const {
    // Null once the lesson is done and also when none is wired, so callers need a single test.
    return GearSelectionTutorial::IsPending() ? selectionTutorial.get() : nullptr;
}

}  // namespace kage
