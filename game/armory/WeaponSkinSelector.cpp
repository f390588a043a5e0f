/*
 * Redraws all five slot images for one chosen index, so the earlier highlight goes out without
 * being remembered. It changes sprites only and neither equips nor stores anything.
 */
#include "game/armory/WeaponSkinSelector.h"

namespace kage {
namespace {

void ShowLook(const Ref<Image>& slot, const std::vector<std::string>& sprites, bool chosen) {
    // The look doubles as the sprite index; a slot whose list is too short keeps its current
    // sprite.
    const size_t look = chosen ? 1 : 0;
    if (Image* image = slot.get(); image != nullptr && look < sprites.size())
        image->sprite = sprites[look];
}

}  // namespace

void WeaponSkinSelector::OnClick_SelectSkin(int index) {
    // Returning before the loop keeps the current highlight; index 5 would otherwise match no slot
    // and put them all out.
    if (index < 0 || index >= kSlots) return;
    const Ref<Image>* slots[kSlots] = {&skinOne, &skinTwo, &skinThree, &skinFour, &skinFive};
    const std::vector<std::string>* sprites[kSlots] = {
        &skinOneSprites, &skinTwoSprites, &skinThreeSprites, &skinFourSprites, &skinFiveSprites};
    for (int k = 0; k < kSlots; ++k) ShowLook(*slots[k], *sprites[k], k == index);
}

}  // namespace kage
