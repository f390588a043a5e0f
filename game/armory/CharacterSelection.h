#pragma once
// The character selection: one list of playable characters on a stage seen through a fresh
// preview camera, the shown character's name and bars, its price and lock, and the buy and
// equip buttons. Exactly one character is equipped; ownership and the equipped index live
// only in the profile.
//
// Each time the menu opens it shows the equipped character, and the first opening ever sets
// the save-file flag clickedCharacterSelection. Closing destroys the camera and hides every
// model.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace kage {

class CanvasHandler;
class CharacterSpecsManager;

class CharacterSelection : public Behaviour {
  public:
    static constexpr std::string_view kIndexLogPrefix = "currentCharacterIndex: ";

    // ---- scene settings ----
    Ref<CanvasHandler> canvasHandler;         // prices, top bar, the store popup
    std::string characterCamera;              // template of the orbit preview camera
    Ref<Transform> characterCameraViewPos;    // the point the camera orbits
    std::vector<Ref<GameObject>> characters;  // the models, by character index
    Ref<CharacterSpecsManager> characterSpecs;
    Ref<GameObject> rotHand;  // drag-to-rotate hint; may be absent
    Ref<GameObject> lockImageOfChar;
    Ref<GameObject> equipCharacterButton;
    Ref<GameObject> equipedCharacterButton;
    Ref<GameObject> purchaseCharacterButton;
    Ref<Text> characterPriceText;  // its parent object is the price tag

    void OnEnable() override;
    void OnDisable() override;

    // Shows character i: model, name and bars, locks, price, a fresh camera. Plays the click.
    void OnClick_SelectCharacterByIndex(int i);
    // The equip button: the shown character becomes the equipped one.
    void OnClick_SelectCharacter();
    // The purchase button. Too little cash: the no-cash cue and the store popup, nothing else.
    // Otherwise the character is owned and paid for, but not equipped.
    void OnClick_BuyCharacter();
    // Redraws lock, price tag and action buttons for the shown character.
    void CheckForLocks();

  private:
    Ref<GameObject> cam;  // the preview camera made last
    int currentCharacterIndex = 0;

    void ShowModel(int index, bool shown) const;
    void HideAllModels() const;
    void ReplaceCamera();
    void DestroyCamera();
    void ShowPrice() const;
    // The shown character's price; none when the designer data has no entry for it.
    [[nodiscard]] std::optional<int> CurrentPrice() const;
    static void MarkFirstVisit();
};

}  // namespace kage
