/*
 * Gives the tests a wired screen to act on and readers that turn its state into comparable values.
 * SetUp stores prices, ownership and sounds before BuildScreen creates and links the components.
 * Position i in the models and buttons lists stands for character i, and both lists refer to the
 * same scene objects the components work on, so the readers see each change at once.
 */
#pragma once
// The character selection on the menu controller's CHARACTER_SELECTION screen, built as the
// menu scene builds it: the button toggle first, then the selection, so the stage ends on the
// equipped character. Four characters priced 0 / 2000 / 3500 / 5000, a preview camera
// template, a top bar, and the boot's seeds (character 0 owned and equipped).
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/SoundLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/armory/CharacterButtonToggle.h"
#include "game/armory/CharacterSelection.h"
#include "game/armory/CharacterSpecsManager.h"
#include "game/armory/DragMouseOrbit.h"
#include "game/audio/AudioManager.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PlayerPrefsManager.h"
#include "tests/game/MenuTestKit.h"
#include "tests/game/menus/SelectionFixture.h"

namespace kage::testing {

// The clip name is also what the sound log is asked to count, so the cue and the check share one
// constant.
inline constexpr const char* kNoCash = "noCash";
inline constexpr const char* kPurchased = "gunPurchased";
inline constexpr const char* kCameraTemplate = "testPreviewCamera";
// BuildScreen indexes two arrays of four pointers up to this count, so raising it alone would run
// past their ends.
inline constexpr int kCharacters = 4;

struct BarReading {
    float damage, accuracy, fireRate, stability;
    // The floats are compared exactly, so an expected value must be written as the same float,
    // such as 0.65f.
    friend bool operator==(const BarReading&, const BarReading&) = default;
};

// GoogleTest finds this by argument-dependent lookup and prints the four readings when a
// comparison fails.
inline void PrintTo(const BarReading& b, std::ostream* os) {
    *os << b.damage << " / " << b.accuracy << " / " << b.fireRate << " / " << b.stability;
}

class CharacterSelectionTest : public SelectionTest {
  protected:
    Ref<CharacterSelection> selection;
    Ref<CharacterButtonToggle> toggle;
    Ref<CharacterSpecsManager> specs;
    Ref<GameObject> viewPos;
    Ref<Text> topBarCash;
    std::vector<Ref<GameObject>> models;
    std::vector<Ref<Image>> buttons;

    void SetUp() override {
        // Comes first because the lines below already use data, canvas and the AudioManager
        // instance.
        SelectionTest::SetUp();
        data->characterPrices = {0, 2000, 3500, 5000};
        // 3 is the value that stands for owned: the purchase test expects it after buying and 0
        // while the character is not owned.
        PlayerPrefsManager::SetUnlockCharacter(0, 3);
        PlayerPrefsManager::SetCurrentlySelectedCharacter(0);
        AudioManager::instance->noCashSound = AudioClip{kNoCash, 0.5f};
        AudioManager::instance->gunPurchasedSound = AudioClip{kPurchased, 0.5f};
        // The selection receives this name, not an object, so the string registered here and the
        // one set in BuildScreen must match. The orbit component on the root is what Cameras()
        // searches for.
        Templates::Register(kCameraTemplate,
                            [](GameObject& root) { root.AddComponent<DragMouseOrbit>(); });
        topBarCash = MakeTopBar(*canvas);
        BuildScreen(Menu(MenuNames::CHARACTER_SELECTION));
    }

    void Open() const { canvas->OnClick_CharacterSelection(); }
    void Close() const { canvas->OnClick_HandleBackMenu(); }

    [[nodiscard]] GameObject& Named(const std::string& name) const {
        // Inactive objects are searched too, as several of those asked for start hidden. The first
        // match is returned, so names under the screen must be unique.
        for (auto* t :
             Menu(MenuNames::CHARACTER_SELECTION).GetComponentsInChildren<Transform>(true)) {
            if (t->gameObject().name == name) return t->gameObject();
        }
        // Throwing keeps a misspelt name from passing as hidden in an EXPECT_FALSE(Shown(...)).
        throw std::runtime_error("no object " + name);
    }
    [[nodiscard]] bool Shown(const std::string& name) const {
        return Named(name).activeInHierarchy();
    }

    // The indexes of the models on show.
    [[nodiscard]] std::vector<int> ShownModels() const {
        std::vector<int> shown;
        for (int i = 0; i < kCharacters; ++i) {
            // Reads the model's own flag, not the hierarchy. After Close an empty list therefore
            // means that each model was switched off itself, not just hidden along with the
            // screen.
            if (models[static_cast<size_t>(i)]->activeSelf()) shown.push_back(i);
        }
        return shown;
    }
    [[nodiscard]] BarReading Bars() const {
        return {specs->damageImg->fillAmount(), specs->accuracyImg->fillAmount(),
                specs->fireRateImg->fillAmount(), specs->stabilityImg->fillAmount()};
    }
    [[nodiscard]] std::string ShownName() const { return specs->characterNameLabel->text; }
    [[nodiscard]] std::string Price() const { return selection->characterPriceText->text; }
    [[nodiscard]] std::vector<std::string> ButtonSprites() const {
        std::vector<std::string> sprites;
        for (const auto& b : buttons) sprites.push_back(b->sprite);
        return sprites;
    }
    [[nodiscard]] static std::vector<DragMouseOrbit*> Cameras() {
        // Takes in inactive cameras, so an empty result means none is left, not that one was
        // merely switched off.
        return FindObjectsOfType<DragMouseOrbit>(true);
    }

  private:

    void BuildScreen(GameObject& screen) {
        canvas->characterSelection = screen;
        // Swapping this line with the next would let the toggle's press of button 0 come last and
        // leave character 0 on the stage whoever is equipped.
        auto& buttonToggle = screen.AddComponent<CharacterButtonToggle>();
        auto& chooser = screen.AddComponent<CharacterSelection>();
        buttonToggle.characterSelection = chooser;
        // These pointers let the loop fill separately named fields by index. Entry i must belong
        // to character i in both arrays, or a press would redraw the wrong button.
        Ref<Image>* faces[] = {&buttonToggle.Character_One, &buttonToggle.Character_Two,
                               &buttonToggle.Character_Three, &buttonToggle.Character_Four};
        std::vector<std::string>* looks[] = {
            &buttonToggle.Character_One_Sprites, &buttonToggle.Character_Two_Sprites,
            &buttonToggle.Character_Three_Sprites, &buttonToggle.Character_Four_Sprites};
        for (int i = 0; i < kCharacters; ++i) {
            // For i = 2 this yields button_2, normal_2, chosen_2 and model_2, the names the
            // expected lists are written with.
            const std::string n = std::to_string(i);
            *faces[i] = screen.CreateChild("button_" + n).AddComponent<Image>();
            *looks[i] = {"normal_" + n, "chosen_" + n};
            buttons.push_back(*faces[i]);
            models.push_back(Hidden(screen, "model_" + n));
        }

        GameObject& specsObject = screen.CreateChild("specs");
        auto& manager = specsObject.AddComponent<CharacterSpecsManager>();
        // The index is the character, so 2 is Aoi. An id such as 6 has no entry and leaves the
        // label as it was.
        manager.characterName = {"Kuro", "Akane", "Aoi", "Shiro"};
        manager.characterNameLabel =
            specsObject.CreateChild("characterNameLabel").AddComponent<Text>();
        manager.damageImg = FilledBar(specsObject, "damageImg");
        manager.accuracyImg = FilledBar(specsObject, "accuracyImg");
        manager.fireRateImg = FilledBar(specsObject, "fireRateImg");
        manager.stabilityImg = FilledBar(specsObject, "stabilityImg");

        GameObject& stagePoint = screen.CreateChild("characterCameraViewPos");
        viewPos = stagePoint;
        chooser.canvasHandler = canvas;
        chooser.characterCamera = kCameraTemplate;
        chooser.characterCameraViewPos = stagePoint.transform();
        // Has to follow the loop above, since the list is handed over as it stands here.
        chooser.characters = models;
        chooser.characterSpecs = manager;
        chooser.rotHand = Hidden(screen, "rotHand");
        chooser.lockImageOfChar = screen.CreateChild("lockImageOfChar");
        chooser.equipCharacterButton = screen.CreateChild("equipCharacterButton");
        chooser.equipedCharacterButton = screen.CreateChild("equipedCharacterButton");
        chooser.purchaseCharacterButton = screen.CreateChild("purchaseCharacterButton");
        // The selection is given only the text, while the tests ask whether its parent priceTag is
        // shown, so the text needs a parent of its own that can be hidden with it.
        chooser.characterPriceText =
            screen.CreateChild("priceTag").CreateChild("characterPriceText").AddComponent<Text>();

        selection = chooser;
        toggle = buttonToggle;
        specs = manager;
    }
};

}  // namespace kage::testing
