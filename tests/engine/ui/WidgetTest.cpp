/*
 * Checks the values, limits and notifications of the UI widgets, along with rectangle offsets and
 * the sprite catalog. MakeWidget puts one widget on its own canvas; a test then drives it by
 * setter or by UiInput::Touch and collects the callbacks in a local list. Comparing that whole
 * list at the end proves both that real changes were reported and that repeated or silent ones
 * were not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInput.h"
#include "tests/engine/ui/UiScene.h"

namespace kage {
namespace {

class WidgetTest : public UiScene {
  protected:
    template <class T>
    T& MakeWidget(Rect rect) {
        // Each call creates a new canvas. The Image added next gives touches a graphic to hit, and
        // the rectangle is in canvas coordinates.
        GameObject& object = MakeChild(MakeCanvas("canvas"), "widget", rect);
        object.AddComponent<Image>();
        return object.AddComponent<T>();
    }
};

TEST_F(WidgetTest, ButtonThatIsNotInteractableIgnoresPressAndTouch) {
    auto& button = MakeWidget<Button>({0, 0, 100, 100});
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    button.interactable = false;
    EXPECT_FALSE(button.Press());
    EXPECT_FALSE(UiInput::Touch({50, 50}));
    EXPECT_EQ(UiInput::SelectableAt({50, 50}), &button) << "still there, just not taking touches";
    button.interactable = true;
    // Being interactable takes both the flag and an enabled component, so this alone is enough to
    // refuse a press.
    button.SetEnabled(false);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(clicks, 0);

    button.SetEnabled(true);
    EXPECT_TRUE(button.Press());
    EXPECT_TRUE(UiInput::Touch({50, 50}));
    // One click from Press and one from Touch; the refused attempts before added none.
    EXPECT_EQ(clicks, 2);
}

// One row of the table: the slider's limits and rounding mode, then the value set and the value it
// should hold.
struct SliderCase {
    float min, max;
    bool whole;
    float input, expected;
};

TEST_F(WidgetTest, SliderClampsAndRoundsItsValue) {
    // The row with 2.5 expects 2, so a half is not simply rounded up.
    const SliderCase cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},         {0, 1, false, 7, 1},
        {0, 10, true, 3.4f, 3},      {0, 10, true, 3.6f, 4},       {0, 10, true, 2.5f, 2},
        {1, 5, true, 0, 1},          {-1, 1, false, -0.5f, -0.5f},
    };
    auto& slider = MakeWidget<Slider>({0, 0, 100, 20});
    for (const auto& c : cases) {
        // The same slider serves all rows, so limits and rounding must be set before the value
        // that depends on them.
        slider.minValue = c.min;
        slider.maxValue = c.max;
        slider.wholeNumbers = c.whole;
        slider.SetValue(c.input);
        EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.input << " in " << c.min << ".." << c.max;
    }
}

TEST_F(WidgetTest, SliderNotifiesOnlyWhenTheValueChanges) {
    auto& slider = MakeWidget<Slider>({0, 0, 100, 20});
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> seen;
    slider.onValueChanged.Add([&](float v) { seen.push_back(v); });

    slider.SetValue(4);
    slider.SetValue(4.2f);  // rounds to the same value
    // Cut to the maximum of 10 and reported as 10, so the next call with 10 changes nothing.
    slider.SetValue(40);
    slider.SetValue(10);
    slider.SetValueWithoutNotify(2);
    EXPECT_EQ(slider.value(), 2);
    // The silent call before already stored 2, so this is no change either and the list ends at
    // 10.
    slider.SetValue(2);
    EXPECT_EQ(seen, (std::vector<float>{4, 10}));
}

TEST_F(WidgetTest, SliderTakesTheValueUnderATouch) {
    auto& slider = MakeWidget<Slider>({100, 0, 200, 20});
    slider.minValue = 0;
    slider.maxValue = 4;
    slider.wholeNumbers = true;
    // 80 of 200 units gives 0.4 * 4 = 1.6, which rounds to 2.
    EXPECT_TRUE(UiInput::Touch({180, 10}));  // 40 % along
    EXPECT_EQ(slider.value(), 2);
    // 199 of 200 units gives 3.98, so rounding reaches the maximum just before the edge.
    EXPECT_TRUE(UiInput::Touch({299, 10}));
    EXPECT_EQ(slider.value(), 4);
    slider.interactable = false;
    // The left edge would give 0, so a value still at 4 shows that the touch was ignored.
    EXPECT_FALSE(UiInput::Touch({100, 10}));
    EXPECT_EQ(slider.value(), 4);
}

TEST_F(WidgetTest, ToggleFlipsOnEachTouch) {
    auto& toggle = MakeWidget<Toggle>({0, 0, 40, 40});
    std::vector<bool> seen;
    toggle.onValueChanged.Add([&](bool on) { seen.push_back(on); });

    EXPECT_TRUE(UiInput::Touch({20, 20}));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(UiInput::Touch({20, 20}));
    EXPECT_FALSE(toggle.isOn());
    // Already off, so nothing is reported. The next line turns it on silently, and the touch on
    // the inactive object changes nothing; only the first two touches reach the list.
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    toggle.gameObject().SetActive(false);
    EXPECT_FALSE(UiInput::Touch({20, 20}));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WidgetTest, InputFieldLimitCountsCharactersNotBytes) {
    auto& field = MakeWidget<InputField>({0, 0, 300, 60});
    GameObject& label = MakeChild(field.gameObject(), "text", {0, 0, 300, 60});
    GameObject& placeholder = MakeChild(field.gameObject(), "placeholderText", {0, 0, 300, 60});
    field.textComponent = &label.AddComponent<Text>();
    field.placeholder = &placeholder;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field.onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.Add([&](const std::string& t) { ends.push_back(t); });

    field.characterLimit = 4;
    field.SetText("Żółwik");  // two-byte letters
    // Four letters but seven bytes; a limit on bytes would have cut the text earlier.
    EXPECT_EQ(field.text(), "Żółw");
    field.SetText("Żółw€€");  // same after the cut: no change
    // The placeholder is hidden as long as there is text, and comes back when the field is
    // emptied.
    EXPECT_FALSE(placeholder.activeSelf());
    EXPECT_EQ(label.GetComponent<Text>()->text, "Żółw");
    field.SetText("忍者の道です");  // three-byte letters
    EXPECT_EQ(field.text(), "忍者の道");
    field.SetText("🥷🥷🥷🥷🥷");  // four-byte letters
    EXPECT_EQ(field.text(), "🥷🥷🥷🥷");
    // A character of several code points counts once and is never cut in two.
    field.SetText("e\u0301🇯🇵👨\u200D👩\u200D👧👍🏽x");
    // Four characters made of eleven code points: an accented e, a flag, a joined family and a
    // thumb with a skin tone. The x is the fifth and is dropped.
    EXPECT_EQ(field.text(), "e\u0301🇯🇵👨\u200D👩\u200D👧👍🏽");
    field.SetText("🥷🥷🥷🥷🥷");
    EXPECT_EQ(field.text(), "🥷🥷🥷🥷");
    // Reports the text once, as it stands. Emptying the field afterwards counts as a change but
    // not as another end of editing.
    field.EndEdit();
    field.SetText("");
    EXPECT_TRUE(placeholder.activeSelf());

    // Seven calls to SetText give six entries, because the second was cut to the text already
    // there.
    EXPECT_EQ(changes, (std::vector<std::string>{"Żółw", "忍者の道", "🥷🥷🥷🥷",
                                                 "e\u0301🇯🇵👨\u200D👩\u200D👧👍🏽",
                                                 "🥷🥷🥷🥷", ""}));
    EXPECT_EQ(ends, (std::vector<std::string>{"🥷🥷🥷🥷"}));
}

TEST_F(WidgetTest, InputFieldWithoutLimitKeepsEverything) {
    auto& field = MakeWidget<InputField>({0, 0, 300, 60});
    field.SetText("Ninja Kage 忍");
    EXPECT_EQ(field.text(), "Ninja Kage 忍");
    EXPECT_FALSE(UiInput::Touch({10, 10})) << "an input field is not pressed by a touch";
}

// What shows may differ from what is typed (shaped script); the field's text stays as typed.
TEST_F(WidgetTest, InputFieldShowsItsTextThroughItsDisplayRoutine) {
    auto& field = MakeWidget<InputField>({0, 0, 300, 60});
    Text& label = MakeChild(field.gameObject(), "text", {0, 0, 300, 60}).AddComponent<Text>();
    field.textComponent = &label;
    // Set before SetText, which passes the typed text through it on the way to the label.
    field.displayText = [](std::string_view typed) { return "[" + std::string(typed) + "]"; };
    field.SetText("Kuro");
    EXPECT_EQ(field.text(), "Kuro");
    EXPECT_EQ(label.text, "[Kuro]");
    // With no routine the label shows the text as typed.
    field.displayText = nullptr;
    field.SetText("Kage");
    EXPECT_EQ(label.text, "Kage");
}

TEST_F(WidgetTest, DropdownClampsToItsOptionsAndShowsTheChoice) {
    auto& dropdown = MakeWidget<Dropdown>({0, 0, 300, 60});
    GameObject& label = MakeChild(dropdown.gameObject(), "Label", {0, 0, 300, 60});
    dropdown.captionText = &label.AddComponent<Text>();
    dropdown.options = {"English", "Deutsch", "हिन्दी"};
    std::vector<int> seen;
    dropdown.onValueChanged.Add([&](int v) { seen.push_back(v); });

    // The last valid index is 2, so 9 ends up there, and -1 further down ends up at 0.
    dropdown.SetValue(9);
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(label.GetComponent<Text>()->text, "हिन्दी");
    dropdown.SetValue(2);
    dropdown.SetValue(-1);
    EXPECT_EQ(label.GetComponent<Text>()->text, "English");
    dropdown.options.resize(1);
    // Only index 0 is left, and it is already chosen, so the clamped value is not reported again.
    dropdown.SetValue(1);
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
}

TEST_F(WidgetTest, WorldRectAddsTheOffsetsOfEveryRectAncestor) {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& panel = MakeChild(canvas, "panel", {100, 50, 600, 400});
    // Adds no offset of its own and does not break the chain: the item sits at 100 + 10 and 50 +
    // 20.
    GameObject& group = panel.CreateChild("group");  // no rectangle of its own
    GameObject& item = MakeChild(group, "item", {10, 20, 30, 40});
    EXPECT_EQ(item.GetComponent<RectTransform>()->WorldRect(), (Rect{110, 70, 30, 40}));

    canvas.GetComponent<RectTransform>()->rect.x = 5;
    // The new canvas offset shows at once, with no tick in between.
    EXPECT_EQ(item.GetComponent<RectTransform>()->WorldRect(), (Rect{115, 70, 30, 40}));
    GameObject& loose = GameObject::Create("loose");
    EXPECT_EQ(loose.AddComponent<RectTransform>(Rect{7, 8, 9, 10}).WorldRect(),
              (Rect{7, 8, 9, 10}));
}

TEST_F(WidgetTest, ImageFillIsClampedAndNativeSizeComesFromTheCatalog) {
    Image& image = MakeImage(MakeCanvas("canvas"), "bar", {0, 0, 10, 10});
    image.SetFillAmount(1.05f);
    EXPECT_EQ(image.fillAmount(), 1);
    image.SetFillAmount(-0.5f);
    EXPECT_EQ(image.fillAmount(), 0);

    const SpriteInfo* button = SpriteCatalog::Find("button");
    ASSERT_NE(button, nullptr);
    image.sprite = "button";
    image.SetNativeSize();
    EXPECT_EQ(image.GetComponent<RectTransform>()->rect,
              (Rect{0, 0, button->size.x, button->size.y}));
    // An unknown sprite has no size to take, so the rectangle keeps the one from the button.
    image.sprite = "no_such_sprite";
    image.SetNativeSize();
    EXPECT_EQ(image.GetComponent<RectTransform>()->rect.width, button->size.x);
}

TEST_F(WidgetTest, StarterSpritesAreAllInTheCatalog) {
    for (const char* name : {"panel", "button", "button_pressed", "bar_bg", "bar_fill", "lock",
                             "coin", "star", "icon_settings", "slider_handle", "toggle_box",
                             "toggle_check", "input_box", "dropdown_box"}) {
        const SpriteInfo* info = SpriteCatalog::Find(name);
        // The pointer is checked before its fields are read, and the name in the message tells
        // which entry of the loop failed.
        ASSERT_NE(info, nullptr) << name;
        EXPECT_GT(info->size.x, 0) << name;
        EXPECT_GT(info->color.a, 0) << name;
    }
    EXPECT_EQ(SpriteCatalog::Find("star")->glyph, "★");
    EXPECT_FALSE(Debug::Contains("malformed"));
}

}  // namespace
}  // namespace kage
