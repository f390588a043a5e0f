#pragma once
// The four character buttons of the character selection: the pressed one shows its chosen
// sprite, the others their normal one, and the selection shows that character. Opening the
// menu presses button 0.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace kage {

class CharacterSelection;

class CharacterButtonToggle : public Behaviour {
  public:
    // ---- scene settings; sprite 0 normal, sprite 1 chosen ----
    Ref<CharacterSelection> characterSelection;
    Ref<Image> Character_One;
    std::vector<std::string> Character_One_Sprites;
    Ref<Image> Character_Two;
    std::vector<std::string> Character_Two_Sprites;
    Ref<Image> Character_Three;
    std::vector<std::string> Character_Three_Sprites;
    Ref<Image> Character_Four;
    std::vector<std::string> Character_Four_Sprites;

    void OnEnable() override;

    // Character button index: plays the click, redraws the buttons (4 and 5 leave none
    // chosen, other indexes outside 0..3 change nothing) and shows the character.
    void OnClick_ChangeCharacter(int index);

  private:
    static void SetLook(const Ref<Image>& image, const std::vector<std::string>& sprites,
                        bool chosen);
};

}  // namespace kage
