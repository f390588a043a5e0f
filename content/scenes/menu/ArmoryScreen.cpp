/*
 * Builds the armory screen: a preview stage, spec bars, a tab and a row of slots for each weapon
 * kind, the action buttons and a guided lesson. BuildGearSelection puts GearSelection on the
 * screen and hands one Armory to the section builders, which create widgets and store them in the
 * controllers' fields. Rows need the tabs to exist, and the lesson needs the buttons that tabs,
 * rows and actions leave in Armory. Most per-kind work is driven by kKindTable, and a kind's index
 * is the same in the table, the pictures, the tabs and the rows.
 */
#include "content/scenes/menu/ArmoryScreen.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/templates/PreviewCameraTemplate.h"
#include "content/ui/Call.h"
#include "content/ui/Widgets.h"
#include "content/world/WeaponSkins.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollRect.h"
#include "game/armory/BuyButtonLook.h"
#include "game/armory/GearSelection.h"
#include "game/armory/GearSelectionTutorial.h"
#include "game/armory/GearSlotLock.h"
#include "game/armory/GearSpecManager.h"
#include "game/armory/GearsButtonsToggle.h"
#include "game/armory/SelectedArmor.h"
#include "game/armory/WeaponCategory.h"
#include "game/armory/WeaponSkinSelector.h"
#include "game/menus/CanvasHandler.h"
#include "packages/touch/TouchDragArea.h"
#include "packages/tween/TweenAnimation.h"

namespace kage::content {
namespace {

// ============================================================================================
// Section index: 1 designer settings, 2 weapon pictures, 3 stage, 4 specs, 5 tabs,
// 6 slot rows, 7 action buttons, 8 lesson, then BuildGearSelection.
// ============================================================================================

// ---- 1. designer settings ----

constexpr int kKinds = WeaponCategory::kCount;

// Six tabs fill the strip exactly: 6 * 150 + 5 * 10 = 950. Changing the tab width, the gap or the
// number of kinds means changing this width too.
constexpr Rect kTabs{165, 196, 950, 56};
constexpr Rect kSpecs{40, 266, 340, 294};
// The stage and the specs panel share a top of 266 and a height of 294, so both end at 560, and
// the slots start 14 below.
constexpr Rect kStage{400, 266, 480, 294};
constexpr Rect kSlots{40, 574, 840, 126};
// BUY, EQUIP and the equipped sign all use this one rectangle, so only one of the three should be
// visible at a time.
constexpr Rect kActionButton{920, 282, 300, 84};
constexpr Rect kNextButton{920, 604, 300, 84};
constexpr float kTabWidth = 150, kTabGap = 10;
// Five slots fill the row: 5 * 156 + 4 * 15 = 840, the width of kSlots.
constexpr float kSlotWidth = 156, kSlotGap = 15;

// Entry 0 is the sprite every tab or slot is built with. The whole list is also handed to the
// controllers that change the look, so the order of the entries matters.
constexpr const char* kTabSprites[] = {"button_secondary", "button"};
constexpr const char* kSlotSprites[] = {"card", "card_selected"};

constexpr Color kSilhouette{0.03f, 0.03f, 0.04f, 1};
constexpr Color kWood{0.46f, 0.30f, 0.17f, 1};
constexpr Color kGrip{0.16f, 0.11f, 0.09f, 1};
// Partly transparent, so the metal under a shine shows through. In the tables below a shine is
// therefore listed after the metal it lies on.
constexpr Color kShine{1, 1, 1, 0.55f};
constexpr Color kPaper{0.80f, 0.74f, 0.62f, 1};
constexpr Color kBeam{0.30f, 0.21f, 0.14f, 1};
constexpr Color kRack{0.18f, 0.12f, 0.08f, 1};
constexpr Color kFloor{0.27f, 0.19f, 0.13f, 1};
constexpr Color kGlow{1, 1, 1, 0.18f};


// One weapon kind: its words, and pointers to the members of the four controllers that receive its
// objects. A builder writes `selection.*kind.gear` and reaches the right list without a switch
// over the kinds. The members are filled in a fixed order by the table, so a field added here
// needs a value at the same place in each row.
struct Kind {
    const char* caption;  // the tab's label
    const char* key;      // prefix of the scene names: "club" -> clubContainer, clubGear_1
    // One name for each variant, in variant order. The same names label the slots and go to the
    // specs panel.
    const char* names[kWeaponsPerKind];
    // Where the builder puts this kind's objects.
    std::vector<Ref<GameObject>> GearSelection::*gear;
    Ref<WeaponSkinSelector> GearSelection::*skinSelector;
    Ref<Image> GearsButtonsToggle::*tab;
    std::vector<std::string> GearsButtonsToggle::*tabSprites;
    std::vector<Ref<Image>> SelectedArmor::*slotImages;
    std::vector<std::string> SelectedArmor::*slotSprites;
    std::vector<Ref<GameObject>> SelectedArmor::*markers;
    std::vector<std::string> GearSpecManager::*weaponNames;
};

// The order of the rows is a contract: the index is cast to SelectedWeaponType, passed to the tab
// handler and used to pick from kShapes. A kind added to kCount without a row here would get null
// member pointers, and BuildModels would dereference them.
const Kind kKindTable[kKinds] = {
    {"AXE",
     "axe",
     {"Woodcutter", "Raider Axe", "Twin Fang", "Storm Cleaver", "Dragon Bite"},
     &GearSelection::axeGear,
     &GearSelection::axeSkinSelector,
     &GearsButtonsToggle::axeImage,
     &GearsButtonsToggle::axeSprites,
     &SelectedArmor::axeImages,
     &SelectedArmor::axeDefaultSprites,
     &SelectedArmor::axeEquipedSprites,
     &GearSpecManager::AxeName},
    {"CLUB",
     "club",
     {"Oak Club", "Iron-Bound Club", "Spiked Club", "War Club", "Oni Kanabo"},
     &GearSelection::clubGear,
     &GearSelection::clubSkinSelector,
     &GearsButtonsToggle::clubImage,
     &GearsButtonsToggle::clubSprites,
     &SelectedArmor::clubImages,
     &SelectedArmor::clubDefaultSprites,
     &SelectedArmor::clubEquipedSprites,
     &GearSpecManager::clubName},
    {"MACE",
     "mace",
     {"Iron Mace", "Flanged Mace", "Morning Star", "Temple Mace", "Thunder Mace"},
     &GearSelection::maceGear,
     &GearSelection::maceSkinSelector,
     &GearsButtonsToggle::maceImage,
     &GearsButtonsToggle::maceSprites,
     &SelectedArmor::maceImages,
     &SelectedArmor::maceDefaultSprites,
     &SelectedArmor::maceEquipedSprites,
     &GearSpecManager::maceName},
    {"SWORD",
     "sword",
     {"Ninjato", "Wakizashi", "Katana", "Nodachi", "Moon Blade"},
     &GearSelection::swordGear,
     &GearSelection::swordSkinSelector,
     &GearsButtonsToggle::swordImage,
     &GearsButtonsToggle::swordSprites,
     &SelectedArmor::swordImages,
     &SelectedArmor::swordDefaultSprites,
     &SelectedArmor::swordEquipedSprites,
     &GearSpecManager::swordName},
    {"HAMMER",
     "hammer",
     {"Mallet", "War Hammer", "Stone Breaker", "Great Maul", "Earthshaker"},
     &GearSelection::hammerGear,
     &GearSelection::hammerSkinSelector,
     &GearsButtonsToggle::hammerImage,
     &GearsButtonsToggle::hammerSprites,
     &SelectedArmor::hammerImages,
     &SelectedArmor::hammerDefaultSprites,
     &SelectedArmor::hammerEquipedSprites,
     &GearSpecManager::hammerName},
    {"BOW",
     "bow",
     {"Short Bow", "Hunter Bow", "Yumi", "Longbow", "Phoenix Bow"},
     &GearSelection::bowGear,
     &GearSelection::bowSkinSelector,
     &GearsButtonsToggle::bowImage,
     &GearsButtonsToggle::bowSprites,
     &SelectedArmor::bowImages,
     &SelectedArmor::bowDefaultSprites,
     &SelectedArmor::bowEquipedSprites,
     &GearSpecManager::bowName},
};

// Everything the builders wire together.
struct Armory {
    // The struct lives only while BuildGearSelection runs. The references are to objects owned
    // elsewhere, and the controllers keep their own references to what they need afterwards.
    CanvasHandler& canvas;
    GameObject& screen;
    GearSelection& selection;
    // Null until BuildTabs has run, and `markers` is null until BuildRows has. BuildRows and
    // BuildLesson dereference `tabs` without a check.
    GearsButtonsToggle* tabs = nullptr;
    SelectedArmor* markers = nullptr;
    // The buttons the lesson holds and releases one by one.
    Button* clubTab = nullptr;
    // Indexed by kind, then by slot, so `rowButtons[k][i]` is variant i of kind k.
    std::vector<Ref<Button>> rowButtons[WeaponCategory::kCount] = {};
    Button* buy = nullptr;
    Button* equip = nullptr;
    Button* next = nullptr;
};

// Indexed("clubGear", 1) gives "clubGear_1".
std::string Indexed(const std::string& name, int index) {
    return name + "_" + std::to_string(index);
}

// ---- 2. weapon pictures ----

// Our canvas draws no meshes, so every weapon model is also drawn as an upright picture in a
// 120x240 box: wood, grip, the variant's metal and a shine, each part a block.
enum class Part { Wood, Grip, Metal, Shine, Gold };
// The rectangle is in the unscaled 120x240 box with y running downwards. The part names a role and
// not a colour, so one shape serves every variant.
struct Piece {
    Part part;
    Rect rect;
};

// The handle runs from 20 to the foot of the box at 240. The blade reaches 106 and its edge starts
// at 100, so the two overlap and leave no gap.
constexpr Piece kAxe[] = {{Part::Wood, {54, 20, 12, 220}},  {Part::Metal, {66, 26, 40, 52}},
                          {Part::Metal, {100, 14, 12, 76}}, {Part::Metal, {38, 38, 16, 26}},
                          {Part::Shine, {102, 18, 3, 68}},  {Part::Grip, {50, 196, 20, 44}}};
// The wood widens towards the top in three steps of 24, 36 and 48. Each step overlaps the next by
// 4, as 72 + 56 = 128 does the one at 124.
constexpr Piece kClub[] = {{Part::Grip, {52, 176, 16, 64}}, {Part::Wood, {48, 124, 24, 56}},
                           {Part::Wood, {42, 72, 36, 56}},  {Part::Wood, {36, 14, 48, 62}},
                           {Part::Metal, {36, 56, 48, 8}},  {Part::Metal, {42, 112, 36, 8}},
                           {Part::Metal, {44, 26, 8, 8}},   {Part::Metal, {68, 38, 8, 8}},
                           {Part::Metal, {52, 88, 8, 8}}};
// The head is a 52 square from 34 to 86, and the side spikes end and begin exactly there: 18 + 16
// = 34 on the left and 86 on the right.
constexpr Piece kMace[] = {{Part::Wood, {54, 70, 12, 170}}, {Part::Metal, {34, 18, 52, 52}},
                           {Part::Metal, {54, 0, 12, 18}},  {Part::Metal, {18, 36, 16, 16}},
                           {Part::Metal, {86, 36, 16, 16}}, {Part::Shine, {40, 24, 6, 40}},
                           {Part::Metal, {44, 70, 32, 8}},  {Part::Grip, {50, 196, 20, 44}}};
// The parts meet without overlap down the sword: the blade ends at 172, the guard at 182, the grip
// at 224, where the pommel begins.
constexpr Piece kSword[] = {{Part::Metal, {52, 12, 16, 160}}, {Part::Metal, {56, 2, 8, 10}},
                            {Part::Shine, {58, 16, 4, 150}},  {Part::Gold, {24, 172, 72, 10}},
                            {Part::Grip, {54, 182, 12, 42}},  {Part::Gold, {50, 224, 20, 14}}};
// The two grip pieces cap the ends of the head, 14 to 22 and 98 to 106. They are listed after the
// metal because they lie on top of it.
constexpr Piece kHammer[] = {{Part::Wood, {54, 56, 12, 184}}, {Part::Metal, {14, 14, 92, 46}},
                             {Part::Grip, {14, 14, 8, 46}},   {Part::Grip, {98, 14, 8, 46}},
                             {Part::Shine, {24, 18, 70, 5}},  {Part::Metal, {46, 60, 28, 10}},
                             {Part::Grip, {50, 200, 20, 40}}};
// The bow is a curve made of straight blocks: their x goes 62, 52, 46, 42 and back to 62, mirrored
// about the middle. The thin shine piece is the string, and the last three pieces form an arrow
// lying across it.
constexpr Piece kBow[] = {{Part::Metal, {62, 0, 10, 32}},   {Part::Metal, {52, 30, 10, 42}},
                          {Part::Metal, {46, 70, 10, 40}},  {Part::Grip, {42, 108, 16, 26}},
                          {Part::Metal, {46, 132, 10, 40}}, {Part::Metal, {52, 170, 10, 42}},
                          {Part::Metal, {62, 208, 10, 32}}, {Part::Shine, {74, 4, 2, 232}},
                          {Part::Wood, {16, 119, 92, 4}},   {Part::Metal, {104, 114, 12, 14}},
                          {Part::Grip, {12, 116, 10, 10}}};
// In the same order as kKindTable, since DrawWeapon looks up both by the same index. Swapping two
// entries would show the wrong picture under a name.
constexpr std::span<const Piece> kShapes[kKinds] = {kAxe, kClub, kMace, kSword, kHammer, kBow};

// Only metal depends on the variant; the other parts keep their fixed colours.
Color ColorOf(Part part, Color metal) {
    switch (part) {
        case Part::Wood:
            return kWood;
        case Part::Grip:
            return kGrip;
        case Part::Metal:
            return metal;
        case Part::Shine:
            return kShine;
        case Part::Gold:
            return palette::kGold;
    }
    // The switch has a case for each part, so this is reached only by a value outside the enum. It
    // keeps every path returning a colour.
    return metal;
}

// A picture of weapon `kind` in `metal`, scaled by `scale`, with its top-left at `at`.
GameObject& DrawWeapon(GameObject& parent, std::string name, int kind, Color metal, Vector2 at,
                       float scale) {
    // The box and the pieces are scaled by the same factor, so the proportions hold. At 0.2 the
    // picture measures 24x48, at 0.36 it measures 43.2x86.4.
    GameObject& picture = Panel(parent, std::move(name), {at.x, at.y, 120 * scale, 240 * scale});
    // `kind` is used as an index without a check, so it must be at least 0 and below kKinds.
    for (const Piece& piece : kShapes[kind]) {
        const Rect r = piece.rect;
        Block(picture, "part", {r.x * scale, r.y * scale, r.width * scale, r.height * scale},
              ColorOf(piece.part, metal));
    }
    return picture;
}

// ---- 3. stage ----

// Our stand-in for the hero's animation: the bow pose while the animator's bow flag is up.
class HeroStance final : public Behaviour {
  public:
    Ref<Animator> animator;
    Ref<GameObject> meleePose;
    Ref<GameObject> bowPose;

    // Reads the flag on each LateUpdate, so nobody has to tell the stance that the weapon changed.
    void LateUpdate() override {
        // With no animator the flag counts as down and the melee pose shows. The two poses get
        // opposite values, so they are never both on after this has run.
        const bool bow = animator && animator->GetBool(GearSelection::kBowParameter);
        if (GameObject* melee = meleePose.get()) melee->SetActive(!bow);
        if (GameObject* drawn = bowPose.get()) drawn->SetActive(bow);
    }
};

// A dojo: paper screens in a wooden lattice behind a weapon rack, a wooden floor.
void BuildDojo(GameObject& stage) {
    // The wall is 250 high and the floor 44, which together make the stage's 294.
    Block(stage, "wall", {0, 0, kStage.width, 250}, kPaper);
    // Five posts split the width of 480 into six fields of 80. Subtracting 3, half a post's width,
    // centres each one on its line: the first covers 77 to 83.
    for (int column = 1; column < 6; ++column) {
        Block(stage, "lattice", {static_cast<float>(column) * 80 - 3, 0, 6, 250}, kBeam);
    }
    for (float y : {62.0f, 124.0f, 186.0f}) Block(stage, "lattice", {0, y, kStage.width, 4}, kBeam);
    // The rack reaches from 222 to 438, a little beyond the weapon display, which covers 230 to
    // 410.
    Block(stage, "rackBeam", {222, 30, 216, 10}, kRack);
    Block(stage, "rackBeam", {222, 226, 216, 10}, kRack);
    Label(stage, "bannerText", {424, 60, 48, 120}, "武", 44, palette::kAccent);
    Block(stage, "floor", {0, 250, kStage.width, 44}, kFloor);
    // Covers 248 to 251 and so hides the seam between wall and floor at 250.
    Block(stage, "floorEdge", {0, 248, kStage.width, 3}, kRack);
}

// The hero in a hood and mask, facing the weapon, with a melee and a bow pose.
void BuildHero(GameObject& stage, GearSelection& selection) {
    GameObject& hero = Panel(stage, "character", {40, 14, 150, 240});
    // The renderer gets its own material with the hero's colour, while the figure the player sees
    // is made of the blocks below.
    auto ninja = std::make_shared<Material>();
    ninja->name = "ninja";
    ninja->color = kSilhouette;
    hero.AddComponent<Renderer>().SetMaterial(ninja);
    auto& animator = hero.AddComponent<Animator>();
    Block(hero, "scarfTail", {96, 50, 40, 8}, palette::kAccent);
    Block(hero, "hood", {46, 0, 50, 52}, kSilhouette);
    Block(hero, "eyeSlit", {54, 18, 38, 9}, {0.91f, 0.82f, 0.70f, 1});
    Block(hero, "scarf", {40, 48, 62, 10}, palette::kAccent);
    Block(hero, "torso", {34, 58, 74, 92}, kSilhouette);
    Block(hero, "sash", {34, 118, 74, 10}, palette::kAccent);
    Block(hero, "legLeft", {38, 150, 28, 78}, kSilhouette);
    Block(hero, "legRight", {76, 150, 28, 78}, kSilhouette);
    Block(hero, "footLeft", {32, 226, 36, 12}, kSilhouette);
    Block(hero, "footRight", {74, 226, 38, 12}, kSilhouette);
    // Only the arms differ between the poses. Head, body and legs belong to the hero itself and
    // stay on when the pose changes.
    GameObject& melee = Panel(hero, "meleeStance", {0, 0, 150, 240});
    Block(melee, "armLeft", {18, 62, 16, 84}, kSilhouette);
    Block(melee, "armRight", {108, 62, 16, 84}, kSilhouette);
    GameObject& drawn = Panel(hero, "bowStance", {0, 0, 150, 240});
    Block(drawn, "armFront", {106, 70, 44, 14}, kSilhouette);
    Block(drawn, "armDraw", {62, 84, 46, 12}, kSilhouette);
    // Starts off so that the two pairs of arms are not both visible before the first LateUpdate.
    drawn.SetActive(false);
    auto& stance = hero.AddComponent<HeroStance>();
    stance.animator = animator;
    stance.meleePose = melee;
    stance.bowPose = drawn;

    // The hero starts hidden, and the stance component with it. The selection gets the object and
    // its animator in the next two lines.
    hero.SetActive(false);
    selection.character = hero;
    selection.characterAnimator = animator;
}

// One model per variant of every kind: the renderer with the variant's material and its picture.
void BuildModels(GameObject& stage, GearSelection& selection) {
    GameObject& display = Panel(stage, "weaponDisplay", {230, 4, 180, 244});
    // The glow belongs to the display and not to a model, so it stays visible whichever weapon is
    // shown.
    Block(display, "glow", {0, 0, 180, 244}, kGlow);
    // Models are appended in variant order, so entry i of a kind's gear list is variant i, as in
    // the slots and the names.
    for (int k = 0; k < kKinds; ++k) {
        const Kind& kind = kKindTable[k];
        for (int i = 0; i < kWeaponsPerKind; ++i) {
            GameObject& model =
                Panel(display, Indexed(std::string(kind.key) + "Gear", i), {0, 0, 180, 244});
            // Every model gets a material of its own, named after kind and metal. A change to one
            // model's material therefore does not touch another's.
            auto material = std::make_shared<Material>();
            material->name = std::string(kind.key) + "_" + kWeaponMetals[i].name;
            material->color = kWeaponMetals[i].color;
            model.AddComponent<Renderer>().SetMaterial(material);
            // Centres the 120x240 picture in the 180x244 model, with 30 free at each side and 2
            // above and below.
            DrawWeapon(model, "weaponPicture", k, kWeaponMetals[i].color, {30, 2}, 1);
            // All models lie on the same spot, so each starts hidden; two switched on together
            // would overlap.
            model.SetActive(false);
            (selection.*kind.gear).emplace_back(model);
        }
    }
}

// Dojo, hero and models are built in that order, from back to front.
void BuildStage(Armory& armory) {
    GearSelection& selection = armory.selection;
    GameObject& stage = Picture(armory.screen, "stage", kStage, "panel").gameObject();
    stage.AddComponent<TouchDragArea>();  // a drag on the stage swings the preview camera
    BuildDojo(stage);
    BuildHero(stage, selection);
    BuildModels(stage, selection);

    // The selection is given the name of a camera template, not a camera. The camera itself is not
    // created here.
    selection.gearCamera = std::string(kPreviewCameraTemplate);
    // A bare child that serves only as a position, 1.1 above the stage's origin, for the selection
    // to use with the preview camera.
    GameObject& viewPos = stage.CreateChild("gearCameraViewPos");
    viewPos.transform().localPosition = {0, 1.1f, 0};
    selection.gearCameraViewPos = viewPos.transform();

    // Lock and price tag lie over the stage but hang on the screen: gearSelection/lockImage.
    selection.lockImage =
        Picture(armory.screen, "lockImage", {kStage.x + 372, kStage.y + 10, 56, 56}, "lock")
            .gameObject();
    // The tag hangs on the screen, so the stage's offset is added by hand. It starts 250 into the
    // stage, just past the hint, which ends at 12 + 230 = 242.
    selection.gearPriceText = PriceTag(armory.screen, {kStage.x + 250, kStage.y + 254, 140, 34},
                                       "panel_header", "gearPriceText", 24);

    // Up to the price tag, on the stage's last line.
    Text& hint = Localize(
        Label(stage, "rotHand", {12, 260, 230, 26}, "↻ Drag to rotate", 16, palette::kMutedInk));
    hint.alignment = TextAlignment::Left;
    hint.overflow = TextOverflow::SingleLine;
    // Hidden at first; the selection holds the reference that can show it.
    hint.gameObject().SetActive(false);
    selection.rotHand = hint.gameObject();
}

// ---- 4. specs ----

// A captioned bar; the scene starts it at `level`, what a plain variant 0 shows.
Ref<Image> SpecBar(GameObject& panel, std::string barName, std::string caption, float y,
                   float level) {
    Localize(Label(panel, barName + "Caption", {20, y, 300, 24}, std::move(caption), 17,
                   palette::kMutedInk))
        .alignment = TextAlignment::Left;
    // The bar is a child of its track, so it lies over the track's background and is placed from
    // the track's corner.
    GameObject& track =
        Picture(panel, barName + "Track", {20, y + 28, 300, 16}, "bar_bg").gameObject();
    Image& bar = Picture(track, std::move(barName), {0, 0, 300, 16}, "bar_fill");
    // A filled image with a horizontal fill shows only a fraction of its width: a level of 0.4
    // shows 120 of the 300. Without this type the fill amount would not describe a bar.
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    bar.SetFillAmount(level);
    return bar;
}

// Fills the specs panel and hands it to the selection. The weapon names are copied from the kind
// table, so slots and specs always start from the same words.
void BuildSpecs(Armory& armory) {
    GameObject& panel = Picture(armory.screen, "specsPanel", kSpecs, "panel").gameObject();
    auto& specs = panel.AddComponent<GearSpecManager>();
    for (const Kind& kind : kKindTable)
        (specs.*kind.weaponNames).assign(std::begin(kind.names), std::end(kind.names));
    // The name starts blank, since no weapon is chosen while the screen is being built.
    Text& name = Label(panel, "gunsNameLabel", {20, 14, 300, 44}, "", 30);
    name.alignment = TextAlignment::Left;
    name.bold = true;
    // The accent line and the first bar sit right under the name: a long name shrinks instead.
    name.overflow = TextOverflow::SingleLine;
    specs.gunsNameLabel = name;
    Picture(panel, "accentLine", {20, 60, 80, 4}, "").color = palette::kAccent;
    // The bars are 52 apart. The last one starts at 234 and its track ends at 278, which leaves 16
    // inside the panel of 294.
    specs.damageImg = SpecBar(panel, "damageImg", "DAMAGE", 78, 0.4f);
    specs.accuracyImg = SpecBar(panel, "accuracyImg", "ACCURACY", 130, 0.6f);
    specs.fireRateImg = SpecBar(panel, "fireRateImg", "FIRE RATE", 182, 0.65f);
    specs.stabilityImg = SpecBar(panel, "stabilityImg", "STABILITY", 234, 0.7f);
    armory.selection.gearSpecs = specs;
}

// ---- 5. tabs ----

void BuildTabs(Armory& armory) {
    // Creates one tab for each kind in table order, then leaves the toggle in Armory for the rows
    // and the lesson.
    GameObject& strip = Panel(armory.screen, "tabs", kTabs);
    auto& tabs = strip.AddComponent<GearsButtonsToggle>();
    tabs.gearSelection = armory.selection;
    for (int k = 0; k < kKinds; ++k) {
        const Kind& kind = kKindTable[k];
        // Tab 5 starts at 5 * 160 = 800 and ends at 950, the right edge of the strip.
        const Rect rect{static_cast<float>(k) * (kTabWidth + kTabGap), 0, kTabWidth, kTabs.height};
        // The button is made without a caption because the icon and a label of its own are added
        // to it. The bound `k` tells the handler which kind was tapped.
        Button& tab = MakeButton(strip, Indexed("OnClick_ChangeWeaponContainer", k), rect, "",
                                 Call(tabs, &GearsButtonsToggle::OnClick_ChangeWeaponContainer, k),
                                 kTabSprites[0]);
        // At this scale the icon is 48 high, so an offset of 4 centres it in the tab's 56.
        DrawWeapon(tab.gameObject(), "weaponIcon", k, kWeaponMetals[0].color, {14, 4}, 0.2f);
        Localize(Label(tab.gameObject(), "label", {36, 0, kTabWidth - 40, kTabs.height},
                       kind.caption, 20))
            .bold = true;
        tabs.*kind.tab = tab.gameObject().GetComponent<Image>();
        // The lesson needs this one tab later. It is found by weapon type, so it stays right if
        // the table and the enum are reordered together.
        if (k == static_cast<int>(SelectedWeaponType::Club)) armory.clubTab = &tab;
        (tabs.*kind.tabSprites).assign(std::begin(kTabSprites), std::end(kTabSprites));
    }
    armory.tabs = &tabs;
    armory.selection.gearsButtonsToggle = tabs;
}

// ---- 6. slot rows ----

// A variant the player does not own shows a padlock and its price where the equipped marker
// would be.
void AddSlotLock(GameObject& face, Armory& armory, int k, int i) {
    auto& lock = face.AddComponent<GearSlotLock>();
    lock.canvasHandler = armory.canvas;
    // This cast is valid only while the table lists the kinds in the order of SelectedWeaponType;
    // otherwise a slot would show the lock and price of another kind.
    lock.kind = static_cast<SelectedWeaponType>(k);
    lock.index = i;
    lock.lockImage = Picture(face, "lockImage", {104, 6, 44, 44}, "lock").gameObject();
    lock.priceText = PriceTag(face, {66, 58, 86, 28}, "panel_header", "priceText", 17);
}

// Slot `i` of a row: the weapon's small picture, its name and the equipped marker.
Button& BuildSlot(GameObject& row, Armory& armory, int k, int i) {
    // Slot 4 starts at 4 * 171 = 684 and ends at 840, the right edge of the row.
    const Rect rect{static_cast<float>(i) * (kSlotWidth + kSlotGap), 0, kSlotWidth, kSlots.height};
    // Only the variant index is bound, not the kind. The button names repeat too:
    // "OnClick_SelectGearByIndex_2" exists once in every row, so a search by name has to start
    // from the right row.
    Button& slot = MakeButton(row, Indexed("OnClick_SelectGearByIndex", i), rect, "",
                              Call(armory.selection, &GearSelection::OnClick_SelectGearByIndex, i),
                              kSlotSprites[0]);
    GameObject& face = slot.gameObject();
    DrawWeapon(face, "weaponIcon", k, kWeaponMetals[i].color, {14, 6}, 0.36f);
    // Room for two lines above the slot's foot; one line sits in the middle of it.
    Text& caption =
        Localize(Label(face, "nameText", {4, 88, kSlotWidth - 8, 38}, kKindTable[k].names[i], 16));
    caption.bold = true;
    caption.overflow = TextOverflow::TwoLines;
    // Every kind starts with variant 0 equipped, so that is how the scene leaves the markers.
    GameObject& marker = Panel(face, "equipedMarker", {64, 10, 88, 80});
    Label(marker, "checkText", {20, 0, 48, 48}, "✔", 34, palette::kGold);
    Localize(Label(marker, "captionText", {0, 48, 88, 22}, "EQUIPPED", 13, palette::kGold)).bold =
        true;
    marker.SetActive(i == 0);
    AddSlotLock(face, armory, k, i);

    const Kind& kind = kKindTable[k];
    // MakeButton must have put an Image on the button, since the result is dereferenced unchecked.
    // The image, its plain sprite and the marker are appended together, which keeps the three
    // lists in step: entry i of each belongs to slot i.
    Image& image = *face.GetComponent<Image>();
    (armory.markers->*kind.slotImages).emplace_back(image);
    (armory.markers->*kind.slotSprites).emplace_back(kSlotSprites[0]);
    (armory.markers->*kind.markers).emplace_back(marker);
    return slot;
}

// Builds a scrolling row for each kind, all in the same place, and links the rows to the tabs, the
// skin selectors and the equipped markers.
void BuildRows(Armory& armory) {
    GameObject& slots = Panel(armory.screen, "slots", kSlots);
    // Set before the loop, because BuildSlot appends each slot's image, sprite and marker through
    // this pointer.
    armory.markers = &slots.AddComponent<SelectedArmor>();
    armory.markers->gearSelection = armory.selection;
    armory.selection.selectedArmor = *armory.markers;
    for (int k = 0; k < kKinds; ++k) {
        const Kind& kind = kKindTable[k];
        // The viewport stays in place and carries the ScrollRect, while the row inside it is the
        // content that moves.
        GameObject& viewport =
            Panel(slots, std::string(kind.key) + "ScrollRect", {0, 0, kSlots.width, kSlots.height});
        auto& scroller = viewport.AddComponent<ScrollRect>();
        // The rows scroll sideways only.
        scroller.vertical = false;
        GameObject& row = Panel(viewport, std::string(kind.key) + "Container",
                                {0, 0, kSlots.width, kSlots.height});
        scroller.content = row.GetComponent<RectTransform>();
        auto& skins = row.AddComponent<WeaponSkinSelector>();
        // The selector has five separate fields and no list, so these arrays of pointers let the
        // loop reach them by index. kWeaponsPerKind must not grow past five unless both arrays and
        // the selector grow with it.
        Ref<Image>* images[] = {&skins.skinOne, &skins.skinTwo, &skins.skinThree, &skins.skinFour,
                                &skins.skinFive};
        std::vector<std::string>* looks[] = {&skins.skinOneSprites, &skins.skinTwoSprites,
                                             &skins.skinThreeSprites, &skins.skinFourSprites,
                                             &skins.skinFiveSprites};
        for (int i = 0; i < kWeaponsPerKind; ++i) {
            Button& slot = BuildSlot(row, armory, k, i);
            // The lesson picks its buttons from these lists, by kind and slot.
            armory.rowButtons[k].emplace_back(slot);
            *images[i] = slot.gameObject().GetComponent<Image>();
            looks[i]->assign(std::begin(kSlotSprites), std::end(kSlotSprites));
        }
        armory.selection.*kind.skinSelector = skins;
        // Only the first kind's row starts on. The row is switched, not its viewport, so an
        // inactive row leaves its ScrollRect active.
        row.SetActive(k == 0);
        // Rows are added in table order, so the position in this list is the kind's index.
        // BuildLesson relies on that.
        armory.tabs->gearContainers.emplace_back(row);
    }
}

// ---- 7. action buttons ----

// A consumable count with its icon and the button that opens its store.
Ref<Text> Count(GameObject& card, Armory& armory, float x, const char* icon, const char* countName,
                const char* storeButton, void (CanvasHandler::*open)()) {
    // All places are measured from `x`: the icon covers the first 40, the number starts at 46 and
    // the button ends at 132. The second group starts at 158 and so ends at 290, inside the card's
    // 300.
    Picture(card, std::string(countName) + "Icon", {x, 44, 40, 40}, icon);
    Text& count = Label(card, countName, {x + 46, 44, 50, 40}, "0", 28);
    count.alignment = TextAlignment::Left;
    count.bold = true;
    Button& more = MakeButton(card, storeButton, {x + 94, 46, 38, 36}, "+",
                              Call(armory.canvas, open), "button_gold");
    // Depends on MakeButton making the caption its first child, with a Text on it; neither is
    // checked. The larger size is for the single plus sign.
    more.gameObject().children().front()->GetComponent<Text>()->fontSize = 28;
    return count;
}

// The selection receives both count labels and the canvas receives the clicks, so counts and store
// popups are handled by different controllers.
void BuildSupplies(Armory& armory) {
    GameObject& card =
        Picture(armory.screen, "suppliesPanel", {920, 382, 300, 104}, "panel").gameObject();
    Localize(Label(card, "suppliesTitleText", {16, 6, 268, 30}, "SUPPLIES", 18, palette::kGold))
        .alignment = TextAlignment::Left;
    armory.selection.grenadeCountText =
        Count(card, armory, 16, "grenade", "grenadeCountText", "OnClick_OpenGrenadePopup",
              &CanvasHandler::OnClick_OpenGrenadePopup);
    armory.selection.healthKitCountText =
        Count(card, armory, 158, "health_kit", "healthKitCountText", "OnClick_OpenHealthKitPopup",
              &CanvasHandler::OnClick_OpenHealthKitPopup);
}

// A holder named after the field the selection shows and hides, with the button named after
// its handler inside.
Button& ActionButton(GameObject& screen, const char* holder, const char* name, const char* caption,
                     std::function<void()> onClick, const char* sprite) {
    // The holder is what gets switched off, while the button inside stays on. Showing the action
    // therefore means switching on the holder; acting on the button alone would change nothing
    // visible.
    GameObject& box = Panel(screen, holder, kActionButton);
    box.SetActive(false);
    // The button fills its holder, so its rectangle starts at 0, 0 and not at the place on the
    // screen.
    const Rect inside{0, 0, kActionButton.width, kActionButton.height};
    return LocalizeCaption(MakeButton(box, name, inside, caption, std::move(onClick), sprite));
}

void BuildActions(Armory& armory) {
    GearSelection& selection = armory.selection;
    GameObject& screen = armory.screen;
    armory.buy = &ActionButton(screen, "purchaseGearButton", "OnClick_BuyGear", "BUY",
                               Call(selection, &GearSelection::OnClick_BuyGear), "button_gold");
    // The look component swaps the button's face between two sprites. The button is built with the
    // affordable one.
    auto& look = armory.buy->gameObject().AddComponent<BuyButtonLook>();
    look.gearSelection = selection;
    look.face = armory.buy->gameObject().GetComponent<Image>();
    look.affordableSprite = "button_gold";
    look.unaffordableSprite = "button_short";
    armory.equip = &ActionButton(screen, "equipGearButton", "Onclick_SelectGear", "EQUIP",
                                 Call(selection, &GearSelection::Onclick_SelectGear), "button");
    // The equipped sign is a plain picture with a label and has no handler. It needs no holder, so
    // the object itself is stored in the selection.
    GameObject& equipped =
        Picture(screen, "equipedGearButton", kActionButton, "button_disabled").gameObject();
    Localize(Label(equipped, "label", {0, 0, kActionButton.width, kActionButton.height},
                   "✔ EQUIPPED", 30, palette::kGold))
        .bold = true;
    equipped.SetActive(false);
    // Goes from the button up to its holder, which is the object that has to be shown and hidden.
    selection.purchaseGearButton = armory.buy->gameObject().parent();
    selection.equipGearButton = armory.equip->gameObject().parent();
    selection.equipedGearButton = equipped;

    BuildSupplies(armory);
    // The advice fills the gap in the right column, from 500 to 580, between the supplies card
    // ending at 486 and the next button at 604.
    Text& advice =
        Localize(Label(screen, "adviceText", {920, 500, 300, 80},
                       "Buy with cash, then equip: each kind keeps one weapon for your missions.",
                       17, palette::kMutedInk));
    advice.alignment = TextAlignment::Left;
    // The address is kept for the lesson, which holds back this button as well and points at it
    // last.
    armory.next = &LocalizeCaption(
        MakeButton(screen, "OnClick_OpenModeSelection", kNextButton, "NEXT ▶",
                   Call(armory.canvas, &CanvasHandler::OnClick_OpenModeSelection)));
}

// ---- 8. lesson ----

enum class Side { Above, Left };

// A bouncing arrow beside `button`, hidden until the lesson points there.
Ref<GameObject> Pointer(Button& button, std::string name, Side side) {
    // The arrow is a child of the button, so it moves with it in a scrolling row and is hidden
    // along with it.
    GameObject& face = button.gameObject();
    const Rect rect = face.GetComponent<RectTransform>()->rect;
    constexpr float kSize = 40;
    const bool above = side == Side::Above;
    // The place is relative to the button's corner. For the 300x84 buy button on the left side it
    // is x = -42 and y = 42 - 20 = 22; above a 150x56 tab it is x = 55 and y = -42.
    const Vector3 rest = above ? Vector3{rect.width / 2 - kSize / 2, -kSize - 2, 0}
                               : Vector3{-kSize - 2, rect.height / 2 - kSize / 2, 0};
    // The far end of the bounce is 10 further from the button, so the arrow moves towards it and
    // back and does not cover it.
    const Vector3 away = above ? rest + Vector3{0, -10, 0} : rest + Vector3{-10, 0, 0};
    Text& arrow = Label(face, std::move(name), {rest.x, rest.y, kSize, kSize}, above ? "▼" : "▶",
                        34, palette::kGold);
    auto& bounce = arrow.gameObject().AddComponent<TweenAnimation>();
    bounce.property = TweenProperty::Move;
    bounce.from = away;
    bounce.to = rest;
    bounce.duration = 0.45f;
    // Runs back and forth between the two places for as long as the arrow is shown.
    bounce.loop = TweenLoop::PingPong;
    arrow.gameObject().SetActive(false);
    return arrow.gameObject();
}

// Built last, so its activation finds every other button of the screen already drawn.
void BuildLesson(Armory& armory) {
    auto& lesson =
        armory.screen.CreateChild("selectionTutorial").AddComponent<GearSelectionTutorial>();
    lesson.gearSelection = armory.selection;
    lesson.buttonsToggle = *armory.tabs;
    lesson.clubButton = armory.clubTab;
    lesson.clubButtonAnim = Pointer(*armory.clubTab, "clubButtonAnim", Side::Above);

    // Inside this function these two indexes hide the picture tables of the same names. They index
    // both `rowButtons` and `gearContainers`, which are filled in table order.
    constexpr auto kAxe = static_cast<size_t>(SelectedWeaponType::Axe);
    constexpr auto kClub = static_cast<size_t>(SelectedWeaponType::Club);
    lesson.axeButtons = armory.rowButtons[kAxe];
    lesson.clubButtons = armory.rowButtons[kClub];
    // The containers are the rows, and the ScrollRect sits on the viewport around each row, so the
    // lookup goes through the parent.
    lesson.axeScrollRect = armory.tabs->gearContainers[kAxe]->parent()->GetComponent<ScrollRect>();
    lesson.clubScrollRect =
        armory.tabs->gearContainers[kClub]->parent()->GetComponent<ScrollRect>();
    // kClubToBuy has to be a valid slot, below kWeaponsPerKind, because the list is indexed
    // without a check.
    Button& clubSlot = *armory.rowButtons[kClub][GearSelectionTutorial::kClubToBuy];
    lesson.clubUpgrableButton = clubSlot;
    lesson.clubUpgrableAnimation = Pointer(clubSlot, "clubUpgrableAnimation", Side::Above);

    lesson.buyButton = armory.buy;
    // The right-column buttons get their arrow on the left. For a button at 920 it covers 878 to
    // 918.
    lesson.buyButtonAnim = Pointer(*armory.buy, "buyButtonAnim", Side::Left);
    lesson.equipButton = armory.equip;
    lesson.equipButtonAnim = Pointer(*armory.equip, "equipButtonAnim", Side::Left);
    lesson.nextButton = armory.next;
    lesson.nextButtonAnim = Pointer(*armory.next, "nextButtonAnim", Side::Left);

    // The selection and the tabs both get the lesson, since weapon choices and tab changes go
    // through different controllers.
    armory.selection.selectionTutorial = lesson;
    armory.tabs->selectionTutorial = lesson;
}

}  // namespace

// `screen` is the object the whole armory is built on, and it becomes the canvas's
// `gearSelection`. Call it once for a screen, since each call adds another GearSelection and
// another set of widgets.
void BuildGearSelection(GameObject& screen, CanvasHandler& canvas) {
    auto& selection = screen.AddComponent<GearSelection>();
    selection.canvasHandler = canvas;
    Armory armory{canvas, screen, selection};
    // Tabs must come before rows, and the lesson after tabs, rows and actions; otherwise a null
    // pointer in Armory would be dereferenced.
    BuildSpecs(armory);
    BuildStage(armory);
    BuildTabs(armory);
    BuildRows(armory);
    BuildActions(armory);
    BuildLesson(armory);
    canvas.gearSelection = screen;
}

}  // namespace kage::content
