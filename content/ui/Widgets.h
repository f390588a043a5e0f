#pragma once
// Builders of the widgets every scene is made of, in the game's look. All rectangles are in
// the parent's coordinates on the 1280x720 canvas.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace kage::content {

namespace palette {
constexpr Color kInk{0.95f, 0.93f, 0.88f, 1};
constexpr Color kMutedInk{0.66f, 0.67f, 0.72f, 1};
constexpr Color kAccent{0.70f, 0.07f, 0.18f, 1};
constexpr Color kGold{0.93f, 0.74f, 0.26f, 1};
constexpr Color kStrip{0, 0, 0, 0.45f};
constexpr Color kFieldInk{0.12f, 0.11f, 0.13f, 1};   // typed text on the light input box
constexpr Color kFieldHint{0.42f, 0.41f, 0.44f, 1};  // its placeholder
}  // namespace palette

constexpr Rect kFullScreen{0, 0, 1280, 720};

// An empty object with a rectangle.
GameObject& Panel(GameObject& parent, std::string name, Rect rect);
// An image that does not take touches.
Image& Picture(GameObject& parent, std::string name, Rect rect, std::string sprite);
// A plain rectangle of one colour that does not take touches.
Image& Block(GameObject& parent, std::string name, Rect rect, Color color);
Text& Label(GameObject& parent, std::string name, Rect rect, std::string text, int fontSize,
            Color color = palette::kInk);
// A button object named `name` with a caption child "label"; `onClick` runs on a press.
Button& MakeButton(GameObject& parent, std::string name, Rect rect, std::string caption,
                   std::function<void()> onClick = {}, std::string sprite = "button");
Toggle& MakeToggle(GameObject& parent, std::string name, Rect rect, std::string caption);
Slider& MakeSlider(GameObject& parent, std::string name, Rect rect, float minValue, float maxValue);
// One line of dark text on a light box; Arabic-script text shows shaped, as the database's words.
InputField& MakeInputField(GameObject& parent, std::string name, Rect rect, std::string placeholder);
// The caption of a button or toggle made above (its child "label"); none without a caption.
Text* CaptionOf(GameObject& widget);
// Makes a label follow the player's language: its authored text is looked up in the
// language database and shown upper-cased; words the database lacks stay as authored.
Text& Localize(Text& text);
// The same for a widget's caption child "label" (buttons and toggles made above).
void LocalizeCaption(GameObject& widget);
Button& LocalizeCaption(Button& button);
// A price badge: a `sprite` plate named "priceTag" holding a coin (`iconName`) and the gold
// amount label `labelName`, sized to `fontSize`; returns the label (its parent is the badge).
Text& PriceTag(GameObject& parent, Rect rect, std::string sprite, std::string labelName,
               int fontSize, std::string iconName = "priceIcon");
// A full-screen shade that swallows touches, with a centred window and its localized title;
// returns the window.
GameObject& MakePopup(GameObject& parent, std::string name, Rect window, std::string title);

}  // namespace kage::content
