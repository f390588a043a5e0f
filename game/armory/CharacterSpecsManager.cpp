/*
 * Puts a character's name on the label and copies its four levels from a fixed table into the
 * bars' fill amounts, each of the two steps checking the index for itself.
 */
#include "game/armory/CharacterSpecsManager.h"

#include <array>

namespace kage {
namespace {

struct BarLevels {
    float damage;
    float accuracy;
    float fireRate;
    float stability;
};

// Rows for characters 1 to 5; character 0 has no row of its own.
constexpr int kFirstRow = 1;
constexpr std::array<BarLevels, 5> kBarLevels = {{
    {0.5f, 0.65f, 0.7f, 0.75f},
    {0.65f, 0.7f, 0.85f, 0.55f},
    {0.8f, 0.5f, 1.0f, 0.4f},
    {0.65f, 0.7f, 0.9f, 0.65f},
    {0.6f, 0.75f, 0.85f, 0.75f},
}};

void Fill(const Ref<Image>& bar, float level) {
    if (Image* image = bar.get()) image->SetFillAmount(level);
}

}  // namespace

void CharacterSpecsManager::SetCharacterSpecs(int gunID) {
    // An index without a name leaves the old text, and the bars are still tried.
    if (Text* label = characterNameLabel.get();
        label != nullptr && gunID >= 0 && static_cast<size_t>(gunID) < characterName.size()) {
        label->text = characterName[static_cast<size_t>(gunID)];
    }
    // Character 3 gives row 2: damage 0.8, accuracy 0.5, fire rate 1.0, stability 0.4.
    const int row = gunID - kFirstRow;
    if (row < 0 || static_cast<size_t>(row) >= kBarLevels.size()) return;
    const BarLevels& levels = kBarLevels[static_cast<size_t>(row)];
    Fill(damageImg, levels.damage);
    Fill(accuracyImg, levels.accuracy);
    Fill(fireRateImg, levels.fireRate);
    Fill(stabilityImg, levels.stability);
}

}  // namespace kage
