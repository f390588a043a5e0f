/*
 * Builds the three store popups from shared pieces. Each builder makes a shaded popup with a
 * window inside, hides it, puts the store component on the popup's root, and hands that component
 * the texts it has to fill. Layout goes on the window, behaviour on the root, which is why the
 * code keeps stepping from window to parent. The two consumable stores share their cash line,
 * cross and message panel through MakeConsumableStore, and all three popups lay out their cards
 * with MakeOffers.
 */
#include "content/ui/StorePopups.h"

#include <array>
#include <functional>
#include <string>

#include "content/ui/Call.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/store/GrenadeStore.h"
#include "game/store/HealthStore.h"
#include "game/store/StoreManager.h"

namespace kage::content {
namespace {

// Both windows are centred across the 1280-wide canvas: 190 + 900 / 2 and 240 + 800 / 2 both give
// 640. Their heights limit what fits under the cards, so change them together with the offer tops
// below.
constexpr Rect kStoreWindow{190, 120, 900, 500};
constexpr Rect kConsumableWindow{240, 140, 800, 460};
constexpr float kOfferWidth = 240;
constexpr float kOfferHeight = 250;
constexpr float kOfferGap = 30;
constexpr float kStoreOfferTop = 154;       // under the cash and the free-rewards line
constexpr float kConsumableOfferTop = 134;  // under the cash
constexpr const char* kFree = "Free";       // the cost line of a rewarded-video offer

// The window's content: a cash line under the header and a cross at its right.
Text& MakeCashLine(GameObject& window) {
    // Positions hang on the window's middle, so one function serves both sizes: at width 900 the
    // coin starts at x 360 and the amount at 412, at width 800 at 310 and 362.
    const float width = window.GetComponent<RectTransform>()->rect.width;
    Picture(window, "cashIcon", {width / 2 - 90, 76, 44, 44}, "coin");
    Text& cash =
        Label(window, "totalCashText", {width / 2 - 38, 74, 200, 48}, "", 32, palette::kGold);
    cash.alignment = TextAlignment::Left;
    cash.bold = true;
    return cash;
}

// The cross keeps 12 units from the right edge, as 60 less its own 48, and fits inside the 64-high
// header. It has no caption, so there is nothing to localize.
void MakeCross(GameObject& window, std::string name, std::function<void()> onClick) {
    const float width = window.GetComponent<RectTransform>()->rect.width;
    MakeButton(window, std::move(name), {width - 60, 8, 48, 48}, "", std::move(onClick),
               "icon_close");
}

// Gives the bare number with no currency sign, so it never equals kFree and MakeOffers leaves it
// out of localization.
std::string Price(ConsumableStore::Pack pack) {
    return std::to_string(pack.price);
}

// One offer card: icon, what it gives, what it asks, and its button.
struct Offer {
    const char* card;  // the card object
    const char* icon;  // sprite
    const char* title;
    // An owned string, since Price returns a temporary; the plain pointers beside it are given
    // string literals.
    std::string cost;    // the line above the button
    const char* button;  // named after its handler
    const char* caption;
    std::function<void()> onClick;
};

void MakeOffers(GameObject& window, float top, const std::array<Offer, 3>& offers) {
    const float width = window.GetComponent<RectTransform>()->rect.width;
    // Centres the row of three cards and two gaps, 780 wide in all. The 900 window starts it at
    // 60, with cards at x 60, 330 and 600; the 800 window starts it at 10, with cards at 10, 280
    // and 550. A window narrower than 780 would push the first card past its left edge.
    const float left = (width - 3 * kOfferWidth - 2 * kOfferGap) / 2;
    for (size_t i = 0; i < offers.size(); ++i) {
        const Offer& offer = offers[i];
        const float x = left + static_cast<float>(i) * (kOfferWidth + kOfferGap);
        GameObject& card =
            Picture(window, offer.card, {x, top, kOfferWidth, kOfferHeight}, "card").gameObject();
        Picture(card, "iconImage", {kOfferWidth / 2 - 40, 14, 80, 80}, offer.icon);
        Text& title =
            Localize(Label(card, "titleText", {10, 100, kOfferWidth - 20, 36}, offer.title, 24));
        title.bold = true;
        title.overflow = TextOverflow::SingleLine;  // the price is right under it
        Text& cost = Label(card, "costText", {10, 136, kOfferWidth - 20, 30}, offer.cost, 22,
                           palette::kGold);
        // Compares the characters, not the pointers, because cost is a std::string.
        if (offer.cost == kFree) Localize(cost);  // a price is a number in every language
        // The handler is copied, not moved, because the offers come in by const reference.
        LocalizeCaption(MakeButton(card, offer.button, {20, 176, kOfferWidth - 40, 60},
                                   offer.caption, offer.onClick));
    }
}

// The consumable store's own message line, at the foot of the window.
void MakeMessagePanel(GameObject& window, ConsumableStore& shop) {
    // The panel is placed from the window's foot: in the 460-high window it runs from 396 to 444,
    // clear of the cards, which end at 134 + 250 = 384.
    const Rect frame = window.GetComponent<RectTransform>()->rect;
    GameObject& panel =
        Picture(window, "infoPopup", {40, frame.height - 64, frame.width - 80, 48}, "panel_light")
            .gameObject();
    // The store gets both the text and its panel. The text is a child of the panel, so hiding the
    // panel hides the message too.
    shop.infoText = Label(panel, "infoText", {0, 0, frame.width - 80, 48}, "", 24);
    shop.infoPopup = panel;
    panel.SetActive(false);
}

GameObject& MakeStoreWindow(GameObject& popupsRoot, std::string name, Rect rect,
                            std::string title) {
    GameObject& window = MakePopup(popupsRoot, std::move(name), rect, std::move(title));
    // MakePopup returns the inner window; its parent is the full-screen shade. Hiding the parent
    // takes away the shade as well, which would otherwise go on swallowing touches.
    window.parent()->SetActive(false);
    return window;
}

// Store has to derive from ConsumableStore, as MakeMessagePanel takes it by that base. The caller
// still sets the store type, whose field has a different name in each store.
template <class Store>
Store& MakeConsumableStore(GameObject& window) {
    auto& shop = window.parent()->AddComponent<Store>();
    shop.totalCashText = MakeCashLine(window);
    // The handler belongs to the base class while shop has the derived type, so the template
    // argument is spelled out.
    MakeCross(window, "OnClick_Back", Call<ConsumableStore>(shop, &ConsumableStore::OnClick_Back));
    MakeMessagePanel(window, shop);
    return shop;
}

}  // namespace

GameObject& BuildStorePopup(GameObject& popupsRoot, StoreType type, StoreWays ways) {
    GameObject& window = MakeStoreWindow(popupsRoot, "storePopup", kStoreWindow, "Store");
    GameObject& popup = *window.parent();
    // The component sits on the popup's root, the object this function returns, not on the window.
    auto& store = popup.AddComponent<StoreManager>();
    store.storeType = type;
    store.totalCashText = MakeCashLine(window);
    // ways is taken by value, so its callbacks can be moved out. Each is used for one button and
    // is empty afterwards.
    MakeCross(window, "OnClick_CloseSubMenu", std::move(ways.close));
    Localize(Label(window, "freeRewardsText", {0, 124, kStoreWindow.width, 22},
                   "FREE REWARDS: WATCH A VIDEO", 18, palette::kMutedInk));
    MakeOffers(
        window, kStoreOfferTop,
        {{
            {"coinsOffer", "coin", "500 CASH", kFree, "OnClick_GetFreeCoins", "▶ WATCH",
             Call(store, &StoreManager::OnClick_GetFreeCoins)},
            {"grenadeOffer", "grenade", "1 GRENADE", kFree, "OnClick_GetFreeGrenade", "▶ WATCH",
             Call(store, &StoreManager::OnClick_GetFreeGrenade)},
            {"healthKitOffer", "health_kit", "1 HEALTH KIT", kFree, "OnClick_GetFreeHealthKit",
             "▶ WATCH", Call(store, &StoreManager::OnClick_GetFreeHealthKit)},
        }});
    // Just under the cards, which end at 154 + 250 = 404; the 64-high buttons reach 480 in the
    // 500-high window. With x from 135 to 435 and from 465 to 765 the pair is centred.
    constexpr float kLinkTop = 416;
    // The braced list makes both buttons, left one first, and the loop then applies the same
    // caption rules to each.
    for (Button* link :
         {&MakeButton(window, "OnClick_OpenGrenadePopup", {135, kLinkTop, 300, 64}, "BUY GRENADES",
                      std::move(ways.openGrenades), "button_secondary"),
          &MakeButton(window, "OnClick_OpenHealthKitPopup", {465, kLinkTop, 300, 64},
                      "BUY HEALTH KITS", std::move(ways.openHealthKits), "button_secondary")}) {
        LocalizeCaption(*link);
        // Two lines at most in every language: the window's foot is right under them.
        if (Text* caption = CaptionOf(link->gameObject())) caption->overflow = TextOverflow::TwoLines;
    }
    return popup;
}

GameObject& BuildGrenadeStorePopup(GameObject& popupsRoot, StoreType type) {
    GameObject& window =
        MakeStoreWindow(popupsRoot, "grenadeStorePopup", kConsumableWindow, "Grenades");
    // Adds the cash line, cross and message panel before the cards, so the cards are later
    // children of the window.
    auto& shop = MakeConsumableStore<GrenadeStore>(window);
    shop.grenadeStoreType = type;
    MakeOffers(
        window, kConsumableOfferTop,
        {{
            {"oneGrenadeOffer", "grenade", "1 GRENADE", Price(GrenadeStore::kOne),
             "OnClick_BuyOneGrenade", "BUY", Call(shop, &GrenadeStore::OnClick_BuyOneGrenade)},
            {"twoGrenadeOffer", "grenade", "2 GRENADES", Price(GrenadeStore::kTwo),
             "OnClick_BuyTwoGrenade", "BUY", Call(shop, &GrenadeStore::OnClick_BuyTwoGrenade)},
            {"threeGrenadeOffer", "grenade", "3 GRENADES", Price(GrenadeStore::kThree),
             "OnClick_BuyThreeGrenade", "BUY", Call(shop, &GrenadeStore::OnClick_BuyThreeGrenade)},
        }});
    return *window.parent();
}

GameObject& BuildHealthKitStorePopup(GameObject& popupsRoot, StoreType type) {
    GameObject& window =
        MakeStoreWindow(popupsRoot, "healthKitStorePopup", kConsumableWindow, "Health Kits");
    auto& shop = MakeConsumableStore<HealthStore>(window);
    shop.healthStoreType = type;
    // Each card's price and handler must name the same pack: the label shows the pack's price,
    // while the purchase is left to the handler.
    MakeOffers(
        window, kConsumableOfferTop,
        {{
            {"oneHealthKitOffer", "health_kit", "1 HEALTH KIT", Price(HealthStore::kOne),
             "OnClick_BuyOneHealthKit", "BUY", Call(shop, &HealthStore::OnClick_BuyOneHealthKit)},
            {"twoHealthKitOffer", "health_kit", "2 HEALTH KITS", Price(HealthStore::kTwo),
             "OnClick_BuyTwoHealthKit", "BUY", Call(shop, &HealthStore::OnClick_BuyTwoHealthKit)},
            {"threeHealthKitOffer", "health_kit", "3 HEALTH KITS", Price(HealthStore::kThree),
             "OnClick_BuyThreeHealthKit", "BUY",
             Call(shop, &HealthStore::OnClick_BuyThreeHealthKit)},
        }});
    return *window.parent();
}

}  // namespace kage::content
