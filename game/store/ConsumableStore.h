#pragma once
// What the grenade store and the health-kit store share: a popup that sells packs of one item
// for cash, shows the cash, and tells each purchase or refusal in its own small message panel
// for 2 seconds of real time. A gameplay store pauses the game while it is open.
//
// Opening: a gameplay store sets the time scale to 0; the message panel is hidden and the cash
// redrawn. Back: a gameplay store sets the time scale to 1, the click plays, the popup closes.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/profile/StoreType.h"

namespace kage {

class ConsumableStore : public Behaviour {
  public:
    static constexpr std::string_view kNotEnoughCash = "You don't have enough cash";
    static constexpr std::string_view kPurchasedPrefix = "You purchased ";
    static constexpr float kMessageSeconds = 2;  // real time

    // ---- scene settings ----
    Ref<Text> totalCashText;
    Ref<GameObject> infoPopup;  // the popup's own message panel
    Ref<Text> infoText;

    void OnEnable() override;

    // Writes the profile's cash into totalCashText.
    void Initialization();
    // Closes the popup; a gameplay store lets the game run again first.
    void OnClick_Back();

    // A pack on sale: so many items for one price.
    struct Pack {
        int items;
        int price;  // cash for the whole pack
    };

  protected:
    struct Goods {
        std::string_view noun;  // after the count, singular for every count
        void (*add)(int);       // adds to the stored count
        bool purchaseCue;       // a successful purchase plays the purchase cue
    };

    [[nodiscard]] virtual StoreType Type() const = 0;
    // After a purchase in the gameplay scene.
    virtual void RefreshGameplay() = 0;

    // Sells `count` items for `cash`: cash equal to the price is enough.
    void Buy(const Goods& goods, int count, int cash);

  private:
    void ShowMessage(std::string message) const;
    static void RefreshMenus();
    Routine CloseInfoPopup();
};

}  // namespace kage
