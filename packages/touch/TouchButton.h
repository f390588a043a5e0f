#pragma once
// A touch-control button (combat, jump, lock-on, ...): pressed while a finger or a key holds
// it, with a neutral and a pressed sprite on its Image. Game code finds it by its object's
// name and reads IsPressed, or listens to the press, hold and release events.
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace kage {

class TouchButton final : public Selectable {
  public:
    std::string neutralSprite = "touch_button";
    std::string pressedSprite = "touch_button_pressed";

    Event<> onPress;      // went down (the first finger or key)
    Event<float> onHold;  // every frame while down: seconds held so far (game time)
    Event<> onRelease;    // came up (the last finger or key), or was hidden while down

    // Sets both sprites and shows the one that fits the current state.
    void SetSprites(std::string neutral, std::string pressed);
    [[nodiscard]] bool IsPressed() const { return holds_ > 0; }
    [[nodiscard]] float heldSeconds() const { return heldSeconds_; }

    // A finger or a key goes down on the button; only while interactable. Every Press needs
    // its own Release: the button is up when the last holder lets go.
    void Press();
    void Release();

    void Awake() override;
    void Update() override;
    void OnDisable() override;

  protected:
    bool OnTouch(Vector2 canvasPoint) override;  // a tap: down and up at once
    bool OnPointerDown(Vector2 canvasPoint) override;
    void OnPointerUp(Vector2 canvasPoint) override;

  private:
    void ShowSprite();
    void LetGo();

    int holds_ = 0;
    float heldSeconds_ = 0;
};

}  // namespace kage
