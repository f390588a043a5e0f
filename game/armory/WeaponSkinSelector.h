#pragma once
// The highlight of one kind's row of five weapon slots: the chosen slot shows its second
// sprite, the other four their first. Slot k is the button of variant k.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace kage {

class WeaponSkinSelector : public Behaviour {
  public:
    static constexpr int kSlots = 5;

    // ---- scene settings: each slot's image and its sprites (0 normal, 1 chosen) ----
    Ref<Image> skinOne;
    std::vector<std::string> skinOneSprites;
    Ref<Image> skinTwo;
    std::vector<std::string> skinTwoSprites;
    Ref<Image> skinThree;
    std::vector<std::string> skinThreeSprites;
    Ref<Image> skinFour;
    std::vector<std::string> skinFourSprites;
    Ref<Image> skinFive;
    std::vector<std::string> skinFiveSprites;

    // Highlights slot `index` (0 to 4); any other index changes no slot. No sound.
    void OnClick_SelectSkin(int index);
};

}  // namespace kage
