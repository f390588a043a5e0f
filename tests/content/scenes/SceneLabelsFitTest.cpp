// Labels with something right under them fit in every language: the armory's weapon name and
// drag hint, a store card's title over its price and the no-connection popup's header band
// within their boxes, an armory slot's caption (two lines at most) within its slot. Shrinking
// is enough: none is cut. Every localized label of a mission's HUD fits its box too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/gameplay/GameplayScene.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/armory/GearSpecManager.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizationText.h"
#include "game/localization/TextCase.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

using testing::EngineTest;

// Pairs a label with one string to measure on it. The same label may appear many times, since the
// weapon names all share one. The label pointer is borrowed from the scene, so the scene must
// outlive the list.
struct Shown {
    const Text* label;
    std::string source;
    bool upperCase;
};

// An explicitly set myText wins; otherwise the text is looked for on the first child only. The
// result is null when there are no children or the first one has no Text, so callers check it
// before use.
Text* LabelOf(LocalizationText& localized) {
    if (localized.myText) return localized.myText.get();
    const auto& children = localized.gameObject().children();
    return children.empty() ? nullptr : children.front()->GetComponent<Text>();
}

// The view points into the parent's own name and is good only while that object lives and keeps
// its name. A root gives an empty view, which no prefix or suffix test below matches.
std::string_view ParentName(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return parent != nullptr ? std::string_view(parent->gameObject().name) : std::string_view();
}

bool IsSlotCaption(const GameObject& object) {
    return object.name == "nameText" && ParentName(object).starts_with("OnClick_SelectGearByIndex");
}

// Labels are picked by object name, so one renamed in the scene drops out of the check without an
// error of its own. The test's minimum count is the only guard against losing many of them.
bool HasNeighbourBelow(const GameObject& object) {
    return object.name == "rotHand" || object.name == "headerText" ||
           (object.name == "titleText" && ParentName(object).ends_with("Offer")) ||
           IsSlotCaption(object);
}


// Walks the tree depth first and gathers two kinds of entry: localized labels that pass the name
// filter, to be measured in capitals, and weapon names, to be measured in the case they are
// translated in.
void Collect(GameObject& object, std::vector<Shown>& shown) {
    for (LocalizationText* localized : object.GetComponents<LocalizationText>()) {
        Text* label = LabelOf(*localized);
        if (label != nullptr && HasNeighbourBelow(label->gameObject()))
            shown.push_back({label, label->text, true});
    }
    for (GearSpecManager* specs : object.GetComponents<GearSpecManager>()) {
        // The specs object has one name label for six lists of names. Each name becomes an entry
        // of its own on that label, because the text authored in the scene says nothing about how
        // wide the others are.
        for (const auto* names : {&specs->AxeName, &specs->clubName, &specs->maceName,
                                  &specs->swordName, &specs->hammerName, &specs->bowName}) {
            for (const std::string& name : *names)
                shown.push_back({specs->gunsNameLabel.get(), name, false});
        }
    }
    for (const auto& child : object.children()) Collect(*child, shown);
}

// How many lines fit from the label's top down to its box's foot, or its slot's (at least one).
size_t LinesHeld(const Text& label, const TextBlock& block) {
    const GameObject& object = label.gameObject();
    const Rect rect = object.GetComponent<RectTransform>()->rect;
    // A slot caption may run below its own box as far as the slot's foot, so its room is the
    // slot's height less the caption's offset in it. With a slot 100 high, a caption at 60 and
    // lines of 20, the room is 40 and two lines fit.
    const float room = IsSlotCaption(object)
                           ? object.transform().parent()->gameObject().GetComponent<RectTransform>()
                                     ->rect.height -
                                 rect.y
                           : rect.height;
    // The added 0.01 absorbs float rounding: a ratio of 1.995 becomes 2.005 and still counts as
    // two lines. A box lower than one line is allowed one, as any text needs that much.
    return std::max<size_t>(1, static_cast<size_t>(std::floor(room / block.lineHeight + 0.01f)));
}

class SceneLabelsFitTest : public EngineTest {};

TEST_F(SceneLabelsFitTest, CrowdedLabelsFitTheirBoxesInEveryLanguage) {
    Scene scene("fit");
    content::BuildMenuScene(scene);
    std::vector<Shown> shown;
    for (const auto& root : scene.roots()) Collect(*root, shown);
    // With an empty list the loops below would check nothing and pass, so a scene that stops
    // yielding labels has to fail here.
    ASSERT_GE(shown.size(), 60U) << "weapon names and captions, drag hints and store cards";
    auto& manager = GameObject::Create("words").AddComponent<LanguageManager>();

    size_t laid = 0;
    for (const Shown& item : shown) {
        const Text& label = *item.label;
        const float width = label.gameObject().GetComponent<RectTransform>()->rect.width;
        for (size_t language = 0; language < kLanguageCount; ++language) {
            // The lookup uses the source string as authored and the capitals come after it,
            // because the width that matters is that of the text as finally shown.
            std::string text = manager.GetMeaning(item.source, static_cast<Languages>(language));
            if (item.upperCase) text = ToUpperCase(text);
            const TextBlock block = TextLayout::Lay(
                text, {label.fontSize, label.bold, label.font, label.overflow}, width);
            ++laid;
            EXPECT_LE(block.lines.size(), LinesHeld(label, block))
                << label.gameObject().name << " in " << kLanguageNames[language] << ": \""
                << text << "\" takes " << block.lines.size() << " lines";
            EXPECT_EQ(block.LineText(0).find(TextLayout::kEllipsis), std::string::npos)
                << label.gameObject().name << " in " << kLanguageNames[language] << ": \""
                << text << "\" is cut to \"" << block.LineText(0) << "\"";
        }
    }
    EXPECT_EQ(laid, shown.size() * kLanguageCount);
}

// Takes every localized label whatever its name, unlike Collect. Empty ones are left out, since
// they hold no source string to look up.
void CollectLocalized(GameObject& object, std::vector<Text*>& labels) {
    for (LocalizationText* localized : object.GetComponents<LocalizationText>()) {
        if (Text* label = LabelOf(*localized); label != nullptr && !label->text.empty())
            labels.push_back(label);
    }
    for (const auto& child : object.children()) CollectLocalized(*child, labels);
}

TEST_F(SceneLabelsFitTest, EveryLocalizedHudLabelFitsItsBoxInEveryLanguage) {
    // The templates must be registered before the scene is built, because the gameplay scene makes
    // its fighters from them.
    content::RegisterContent();
    Scene scene("hud");
    content::BuildStoryOneScene(scene);
    std::vector<Text*> labels;
    for (const auto& root : scene.roots()) CollectLocalized(*root, labels);
    ASSERT_GE(labels.size(), 60U) << "the HUD's captions, titles and lines";
    auto& manager = GameObject::Create("words").AddComponent<LanguageManager>();
    for (const Text* label : labels) {
        const Rect rect = label->gameObject().GetComponent<RectTransform>()->rect;
        for (size_t language = 0; language < kLanguageCount; ++language) {
            // The label's text is only read, never replaced, so each language is looked up from
            // the same authored string and not from the previous translation.
            const std::string text =
                ToUpperCase(manager.GetMeaning(label->text, static_cast<Languages>(language)));
            const TextBlock block = TextLayout::Lay(
                text, {label->fontSize, label->bold, label->font, label->overflow}, rect.width);
            // Here the whole block's height counts and not its number of lines, so a tall box may
            // hold several. Half a unit of slack covers rounding: a box 40 high accepts a block of
            // 40.5.
            EXPECT_LE(block.Height(), rect.height + 0.5f)
                << label->gameObject().Path() << " in " << kLanguageNames[language] << ": \""
                << text << "\" takes " << block.lines.size() << " lines";
        }
    }
}

}  // namespace
}  // namespace kage
