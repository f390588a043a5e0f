#pragma once
// The purchase button's face: its usual look while the cash covers the price of the weapon on
// the stage, another one while it does not (a press then opens the store instead of buying).
// It follows the cash and the shown weapon every frame, so a reward from the store shows at
// once.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace kage {

class GearSelection;

class BuyButtonLook : public Behaviour {
  public:
    // ---- scene settings ----
    Ref<GearSelection> gearSelection;
    Ref<Image> face;
    std::string affordableSprite;
    std::string unaffordableSprite;

    void OnEnable() override { Redraw(); }
    void Update() override { Redraw(); }

    // Whether the cash covers the shown weapon's price (no price: it does not).
    [[nodiscard]] bool Affordable() const;

  private:
    void Redraw();
};

}  // namespace kage
