/*
 * Builds the character selection screen from code and hands the pieces to two components on the
 * screen object, CharacterSelection and CharacterButtonToggle. The stage, price tag and action
 * buttons are stored in the selection, the spec panel brings its own CharacterSpecsManager, and
 * the cards report clicks to the toggle by index. The builders only create objects, set opening
 * values and fill fields, so a field left unset here stays at its default. Both components must
 * exist before the builders run, because button callbacks are bound to them.
 */
#include "content/scenes/menu/CharacterScreen.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/PreviewCameraTemplate.h"
#include "content/ui/Call.h"
#include "content/ui/Widgets.h"
#include "content/world/CharacterLooks.h"
#include "content/world/HeroStage.h"
#include "engine/core/GameObject.h"
#include "game/armory/CharacterButtonToggle.h"
#include "game/armory/CharacterSelection.h"
#include "game/armory/CharacterSpecsManager.h"
#include "game/menus/CanvasHandler.h"
#include "packages/touch/TouchDragArea.h"
#include "packages/tween/TweenAnimation.h"

namespace kage::content {
namespace {

constexpr const char* kCardSprite = "card";
constexpr const char* kCardChosenSprite = "card_selected";

// Used for the strip across the eyes on the card portraits, not for the hero on the stage.
constexpr Color kSkin{0.91f, 0.80f, 0.68f, 1};
constexpr Color kBackdrop{0.10f, 0.09f, 0.12f, 1};
constexpr Color kLockShade{0, 0, 0, 0.55f};

// ---- stage ----

GameObject& MakeLock(GameObject& stage, Rect area) {
    // The shade is the parent of the icon and the text, so switching this one object shows or
    // hides the whole lock. Only the width and height of `area` are used, since positions here are
    // relative to the stage. With 520 by 400 the icon starts at (212, 120) and ends at y 216, just
    // above the text at 224.
    GameObject& lock =
        Block(stage, "lockImageOfChar", {0, 0, area.width, area.height}, kLockShade).gameObject();
    Picture(lock, "lockIcon", {area.width / 2 - 48, area.height / 2 - 80, 96, 96}, "lock");
    Localize(Label(lock, "lockedText", {0, area.height / 2 + 24, area.width, 40}, "LOCKED", 30,
                   palette::kGold))
        .bold = true;
    return lock;
}

GameObject& MakeRotateHint(GameObject& stage, Rect area) {
    Text& hint = Localize(Label(stage, "rotHand", {0, area.height - 44, area.width, 36},
                                "◀  DRAG TO ROTATE  ▶", 20, palette::kMutedInk));
    // PingPong runs the fade back and forth between 0.35 and 1, so the hint pulses without ever
    // vanishing completely.
    auto& fade = hint.gameObject().AddComponent<TweenAnimation>();
    fade.property = TweenProperty::Fade;
    fade.from = {0.35f, 0, 0};
    fade.to = {1, 0, 0};
    fade.duration = 0.8f;
    fade.loop = TweenLoop::PingPong;
    // The hint starts hidden; the caller keeps the returned object in `rotHand` so that it can be
    // activated later.
    hint.gameObject().SetActive(false);
    return hint.gameObject();
}

void BuildStage(GameObject& screen, CharacterSelection& selection) {
    constexpr Rect kStage{60, 200, 520, 400};
    // A window onto the world, where the 3D stage stands; lock and hint lie over it.
    Image& window = Block(screen, "stage", kStage, kBackdrop);
    window.cutOut = true;
    GameObject& stage = window.gameObject();
    stage.AddComponent<TouchDragArea>();  // "drag to rotate"
    // These three fields are the selection's handles to the stage, all parented to the window
    // object, so hiding or moving the window takes them along.
    selection.characters = BuildHeroStage(stage);
    selection.lockImageOfChar = MakeLock(stage, kStage);
    selection.rotHand = MakeRotateHint(stage, kStage);

    selection.characterCamera = std::string(kCharacterCameraTemplate);
    // An empty object that serves only to carry a position for the camera field below.
    GameObject& viewPos = screen.CreateChild("characterCameraViewPos");
    viewPos.transform().localPosition = {0, 1.2f, 0};
    selection.characterCameraViewPos = viewPos.transform();
}

// ---- name, bars, price and actions ----

// A spec bar; `level` is what it shows until a character with a row of levels is shown.
// Named after its stat: "damageText", "damageTrack", "damageImg".
Image& MakeBar(GameObject& panel, const std::string& stat, std::string caption, float y,
               float level) {
    Text& text = Localize(
        Label(panel, stat + "Text", {30, y, 180, 34}, std::move(caption), 22, palette::kMutedInk));
    text.alignment = TextAlignment::Left;
    GameObject& track =
        Picture(panel, stat + "Track", {220, y + 8, 320, 20}, "bar_bg").gameObject();
    Image& fill = Picture(track, stat + "Img", {0, 0, 320, 20}, "bar_fill");
    // The fill has the full size of its track and is cut by the fill amount instead of being
    // resized. A level of 0.45 shows 144 of the 320 units, so levels are fractions from 0 to 1.
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.SetFillAmount(level);
    return fill;
}

CharacterSpecsManager& BuildSpecs(GameObject& screen) {
    GameObject& panel =
        Picture(screen, "characterSpecs", {640, 200, 580, 280}, "panel").gameObject();
    auto& specs = panel.AddComponent<CharacterSpecsManager>();
    // Names go in by the order of kCharacterLooks, the same order that gives the cards their
    // indices. Keep the two in step, or a card and the name label would disagree.
    for (const CharacterLook& look : kCharacterLooks) specs.characterName.emplace_back(look.name);
    // Starts empty and, unlike the captions, does not go through Localize: names are shown as they
    // stand in the looks table.
    Text& name = Label(panel, "characterNameLabel", {30, 18, 520, 60}, "", 44);
    name.alignment = TextAlignment::Left;
    name.bold = true;
    Picture(panel, "nameLine", {30, 80, 90, 4}, "").color = palette::kAccent;
    specs.characterNameLabel = name;
    // The first character has no row of levels: the bars open on these.
    specs.damageImg = MakeBar(panel, "damage", "DAMAGE", 104, 0.45f);
    // Rows are 42 units apart. The last one starts at 230 and its caption ends at 264, inside the
    // panel's height of 280, so a fifth row would need a taller panel.
    specs.accuracyImg = MakeBar(panel, "accuracy", "ACCURACY", 146, 0.6f);
    specs.fireRateImg = MakeBar(panel, "fireRate", "FIRE RATE", 188, 0.65f);
    specs.stabilityImg = MakeBar(panel, "stability", "STABILITY", 230, 0.7f);
    return specs;
}

// A shown-or-hidden holder named after the field, with the button named after its handler.
GameObject& MakeAction(GameObject& screen, std::string field, std::string handler,
                       std::string caption, std::function<void()> onClick, std::string sprite) {
    // Buy and Equip share this rectangle, and the equipped badge repeats the same numbers, so at
    // most one of the three should be active at a time. Change the size in both places.
    constexpr Rect kAction{920, 500, 300, 80};
    GameObject& holder = Panel(screen, std::move(field), kAction);
    // The button fills its holder, and it is the holder that gets returned, so callers toggle the
    // holder and leave the button itself alone.
    LocalizeCaption(MakeButton(holder, std::move(handler), {0, 0, kAction.width, kAction.height},
                               std::move(caption), std::move(onClick), std::move(sprite)));
    return holder;
}

void BuildActions(GameObject& screen, CharacterSelection& selection) {
    selection.characterPriceText = PriceTag(screen, {640, 500, 260, 80}, "panel_light",
                                            "characterPriceText", 36, "cashIcon");

    selection.purchaseCharacterButton =
        MakeAction(screen, "purchaseCharacterButton", "OnClick_BuyCharacter", "BUY",
                   Call(selection, &CharacterSelection::OnClick_BuyCharacter), "button_gold");
    selection.equipCharacterButton =
        MakeAction(screen, "equipCharacterButton", "OnClick_SelectCharacter", "EQUIP",
                   Call(selection, &CharacterSelection::OnClick_SelectCharacter), "button");
    // A plain picture with a label rather than a button, since an equipped character leaves
    // nothing to click.
    GameObject& equipped =
        Picture(screen, "equipedCharacterButton", {920, 500, 300, 80}, "button_disabled")
            .gameObject();
    Localize(Label(equipped, "label", {0, 0, 300, 80}, "✔ EQUIPPED", 30, palette::kGold)).bold =
        true;
    selection.equipedCharacterButton = equipped;

    Text& advice = Localize(
        Label(screen, "adviceText", {640, 600, 580, 60},
              "Buy a character with cash, then equip it: your ninja wears it in every mission.", 19,
              palette::kMutedInk));
    advice.alignment = TextAlignment::Left;
}

// ---- character cards ----

void BuildCards(GameObject& screen, CharacterButtonToggle& toggle) {
    // Pointers to the toggle's separately named fields, so that the loop below can fill them by
    // index. Both tables need one entry per character: with a larger kCharacterCount the extra
    // entries would be null and the loop would write through them.
    Ref<Image>* faces[kCharacterCount] = {&toggle.Character_One, &toggle.Character_Two,
                                          &toggle.Character_Three, &toggle.Character_Four};
    std::vector<std::string>* sprites[kCharacterCount] = {
        &toggle.Character_One_Sprites, &toggle.Character_Two_Sprites,
        &toggle.Character_Three_Sprites, &toggle.Character_Four_Sprites};
    // Four cards of 121 with three gaps of 12 make 520, exactly the width of the stage above, and
    // both start at x 60.
    constexpr float kLeft = 60, kTop = 612, kWidth = 121, kHeight = 96, kGap = 12;
    for (int i = 0; i < kCharacterCount; ++i) {
        const CharacterLook& look = kCharacterLooks[static_cast<size_t>(i)];
        const float x = kLeft + static_cast<float>(i) * (kWidth + kGap);
        // The index is bound into the callback and also ends the button's name. For i = 2 the card
        // sits at x 60 + 2 * 133 = 326 and passes 2 to the toggle.
        Button& card = MakeButton(
            screen, "OnClick_ChangeCharacter_" + std::to_string(i), {x, kTop, kWidth, kHeight}, "",
            Call(toggle, &CharacterButtonToggle::OnClick_ChangeCharacter, i), kCardSprite);
        GameObject& face = card.gameObject();
        // Draws a small masked face from three flat blocks in the look's colours. The band and the
        // eye strip come after the costume block because they lie within its area.
        Block(face, "portrait", {36, 8, 48, 48}, look.costume);
        Block(face, "portraitBand", {36, 16, 48, 7}, look.trim);
        Block(face, "portraitEyes", {42, 28, 36, 9}, kSkin);
        Label(face, "nameText", {0, 60, kWidth, 30}, look.name, 20).bold = true;
        *faces[i] = face.GetComponent<Image>();
        *sprites[i] = {kCardSprite, kCardChosenSprite};
    }
}

}  // namespace

void BuildCharacterSelection(GameObject& screen, CanvasHandler& canvas) {
    auto& toggle = screen.AddComponent<CharacterButtonToggle>();
    auto& selection = screen.AddComponent<CharacterSelection>();
    // Links the toggle to the selection, the only connection made here between the cards and the
    // rest of the screen.
    toggle.characterSelection = selection;
    selection.canvasHandler = canvas;

    BuildStage(screen, selection);
    selection.characterSpecs = BuildSpecs(screen);
    BuildActions(screen, selection);
    BuildCards(screen, toggle);
}

}  // namespace kage::content
