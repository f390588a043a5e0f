/*
 * Redraws the four character buttons for a pressed index and passes that index to the character
 * selection. Enabling goes through the same path as a press, so it also plays the click and moves
 * the selection to character 0.
 */
#include "game/armory/CharacterButtonToggle.h"

#include "game/armory/CharacterSelection.h"
#include "game/audio/AudioManager.h"

namespace kage {
namespace {

constexpr int kLastRedrawingIndex = 5;  // 4 and 5 draw every button normal
constexpr size_t kNormalSprite = 0;
constexpr size_t kChosenSprite = 1;

}  // namespace

void CharacterButtonToggle::OnEnable() {
    OnClick_ChangeCharacter(0);
}

void CharacterButtonToggle::OnClick_ChangeCharacter(int index) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play_ButtonClickSound();
    // An index outside this range leaves the buttons as they are but is still passed to the
    // selection below.
    if (index >= 0 && index <= kLastRedrawingIndex) {
        SetLook(Character_One, Character_One_Sprites, index == 0);
        SetLook(Character_Two, Character_Two_Sprites, index == 1);
        SetLook(Character_Three, Character_Three_Sprites, index == 2);
        SetLook(Character_Four, Character_Four_Sprites, index == 3);
    }
    if (CharacterSelection* selection = characterSelection.get())
        selection->OnClick_SelectCharacterByIndex(index);
}

void CharacterButtonToggle::SetLook(const Ref<Image>& image,
                                    const std::vector<std::string>& sprites, bool chosen) {
    const size_t look = chosen ? kChosenSprite : kNormalSprite;
    // A button with only one sprite keeps its current face when chosen, since look 1 is then out
    // of range.
    if (Image* face = image.get(); face != nullptr && look < sprites.size())
        face->sprite = sprites[look];
}

}  // namespace kage
