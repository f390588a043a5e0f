#pragma once
// The lock and price on the slot button of a weapon the player does not own: both show until
// the weapon is bought. The slot follows the profile every frame, so a purchase (or the lesson's
// club) shows on its button at once.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/profile/SelectedWeaponType.h"

namespace kage {

class CanvasHandler;

class GearSlotLock : public Behaviour {
  public:
    // ---- scene settings ----
    Ref<CanvasHandler> canvasHandler;  // the prices (gameData)
    SelectedWeaponType kind = SelectedWeaponType::Axe;
    int index = 0;              // the variant this slot shows
    Ref<GameObject> lockImage;  // shown while the variant is not owned
    Ref<Text> priceText;        // its parent is the price badge, shown with the lock

    void OnEnable() override;
    void Update() override;

  private:
    std::optional<bool> shownOwned_;

    void Redraw();
};

}  // namespace kage
