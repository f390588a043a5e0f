/*
 * Makes the basic widgets the scenes are put together from. Panel creates a named child with a
 * rectangle, and the other builders add their components on top of it, mostly by way of Picture or
 * Label. Those two turn touches off, so a builder whose widget must react turns them on again for
 * its own face. The child name \"label\" ties the caption builders to CaptionOf, so it has to stay
 * the same in all of them.
 */
#include "content/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "game/localization/LocalizationText.h"
#include "packages/shaping/ArabicShaping.h"

namespace kage::content {

GameObject& Panel(GameObject& parent, std::string name, Rect rect) {
    GameObject& object = parent.CreateChild(std::move(name));
    object.AddComponent<RectTransform>(rect);
    return object;
}

Image& Picture(GameObject& parent, std::string name, Rect rect, std::string sprite) {
    auto& image = Panel(parent, std::move(name), rect).AddComponent<Image>();
    image.sprite = std::move(sprite);
    // Decoration must not catch touches meant for a widget under it; MakeButton, TouchFace,
    // MakeSlider and MakePopup switch this back on.
    image.raycastTarget = false;
    return image;
}

// Takes the \"white\" sprite and tints it, so the colour alone decides how it looks.
Image& Block(GameObject& parent, std::string name, Rect rect, Color color) {
    Image& image = Picture(parent, std::move(name), rect, "white");
    image.color = color;
    return image;
}

Text& Label(GameObject& parent, std::string name, Rect rect, std::string text, int fontSize, Color color) {
    auto& label = Panel(parent, std::move(name), rect).AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

Button& MakeButton(GameObject& parent, std::string name, Rect rect, std::string caption,
                   std::function<void()> onClick, std::string sprite) {
    Image& face = Picture(parent, std::move(name), rect, std::move(sprite));
    face.raycastTarget = true;
    auto& button = face.gameObject().AddComponent<Button>();
    // An empty caption makes no \"label\" child at all, so CaptionOf finds nothing on an icon
    // button.
    if (!caption.empty()) {
        // The text grows with the button up to 30: a height of 48 gives 20, 60 gives 25 (25.2 cut
        // down), and from about 72 on it stays at 30.
        int size = static_cast<int>(std::min(rect.height * 0.42f, 30.0f));
        Label(face.gameObject(), "label", {0, 0, rect.width, rect.height}, std::move(caption), size).bold = true;
    }
    // An empty function is not subscribed, because calling an empty std::function throws.
    if (onClick) button.onClick.Add(std::move(onClick));
    return button;
}

namespace {
// Toggles and input fields draw their own box; the image under them only takes the touch.
Image& TouchFace(GameObject& parent, std::string name, Rect rect) {
    Image& face = Picture(parent, std::move(name), rect, "");
    face.color = Color::clear();
    face.raycastTarget = true;
    return face;
}
}  // namespace

Toggle& MakeToggle(GameObject& parent, std::string name, Rect rect, std::string caption) {
    Image& box = TouchFace(parent, std::move(name), rect);
    auto& toggle = box.gameObject().AddComponent<Toggle>();
    // Leaves a square as wide as the toggle is high for the box, then a gap of 12. At height 40
    // the caption starts at x 52 and takes the rest of the width.
    Label(box.gameObject(), "label", {rect.height + 12, 0, rect.width - rect.height - 12, rect.height},
          std::move(caption), 26)
        .alignment = TextAlignment::Left;
    return toggle;
}

Slider& MakeSlider(GameObject& parent, std::string name, Rect rect, float minValue, float maxValue) {
    Image& track = Picture(parent, std::move(name), rect, "bar_bg");
    // The slider sits on its track image, which therefore has to take touches itself.
    track.raycastTarget = true;
    auto& slider = track.gameObject().AddComponent<Slider>();
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    return slider;
}

InputField& MakeInputField(GameObject& parent, std::string name, Rect rect, std::string placeholder) {
    Image& box = TouchFace(parent, std::move(name), rect);
    GameObject& object = box.gameObject();
    auto& field = object.AddComponent<InputField>();
    // 16 units of margin on either side. Hint and typed text share this rectangle, so one stands
    // exactly where the other does.
    Rect inner{16, 0, rect.width - 32, rect.height};
    Text& hint =
        Label(object, "placeholderText", inner, std::move(placeholder), 26, palette::kFieldHint);
    Text& text = Label(object, "text", inner, "", 26, palette::kFieldInk);
    for (Text* line : {&hint, &text}) {
        line->alignment = TextAlignment::Left;
        line->overflow = TextOverflow::SingleLine;
    }
    field.textComponent = text;
    field.displayText = ShapeIfArabic;
    // The field takes the hint as an object but the typed line as a Text component.
    field.placeholder = hint.gameObject();
    return field;
}

// Goes by the child's name, and returns null when there is no such child or it holds no Text, so
// callers must check.
Text* CaptionOf(GameObject& widget) {
    Transform* label = widget.transform().Find("label");
    return label ? label->gameObject().GetComponent<Text>() : nullptr;
}

// The component is put on the label itself and pointed at it through myText. Returning the same
// label lets a caller go on styling it.
Text& Localize(Text& text) {
    text.gameObject().AddComponent<LocalizationText>().myText = text;
    return text;
}

// Here the component goes on the widget, not on its label, and myText is left unset.
void LocalizeCaption(GameObject& widget) { widget.AddComponent<LocalizationText>(); }

Button& LocalizeCaption(Button& button) {
    LocalizeCaption(button.gameObject());
    return button;
}

Text& PriceTag(GameObject& parent, Rect rect, std::string sprite, std::string labelName,
               int fontSize, std::string iconName) {
    GameObject& tag = Picture(parent, "priceTag", rect, std::move(sprite)).gameObject();
    // The coin is 1.2 times the font size but keeps at least 3 units free above and below. With
    // font 24 in a 40-high badge it is min(34, 29) = 29, the inset is 6, and the amount starts at
    // 6 + 29 + 6 = 41.
    const float icon = std::min(rect.height - 6, std::round(static_cast<float>(fontSize) * 1.2f));
    const float inset = std::round((rect.height - icon) / 2);
    Picture(tag, std::move(iconName), {inset, inset, icon, icon}, "coin");
    // The gap after the coin is at least 6, even when a tight badge makes the inset smaller.
    const float textX = inset + icon + std::max(inset, 6.0f);
    Text& price =
        Label(tag, std::move(labelName), {textX, 0, rect.width - textX, rect.height}, "", fontSize,
              palette::kGold);
    price.alignment = TextAlignment::Left;
    price.bold = true;
    return price;
}

// The name goes to the shade, which is the popup's root, while the inner window is returned for
// content. To show or hide the whole popup, use the window's parent.
GameObject& MakePopup(GameObject& parent, std::string name, Rect window, std::string title) {
    Image& shade = Picture(parent, std::move(name), kFullScreen, "popup_shade");
    shade.raycastTarget = true;  // nothing below takes a touch while it is up
    GameObject& frame = Picture(shade.gameObject(), "window", window, "popup_window").gameObject();
    // Without a title there is no header, and the window starts empty.
    if (!title.empty()) {
        GameObject& header = Picture(frame, "header", {0, 0, window.width, 64}, "panel_header").gameObject();
        Localize(Label(header, "titleText", {0, 0, window.width, 64}, std::move(title), 30)).bold =
            true;
    }
    return frame;
}

}  // namespace kage::content
