/*
 * Turns a weapon kind and a variant index into a localized name and four bar fills. SetSpecs takes
 * the name from the scene's list for that kind and the levels from a constant table. The two
 * lookups succeed or fail separately, so one part of the display can change while the other stays.
 * BarsOf is static and needs no scene object, which lets damage code read the same levels.
 */
#include "game/armory/GearSpecManager.h"

#include "game/armory/WeaponCategory.h"
#include "game/localization/LanguageManager.h"

namespace kage {
namespace {

using Bars = GearSpecManager::Bars;
// 5 - 1 + 1 = 5 rows per kind. Raising the last rated variant without adding rows still compiles,
// but the new rows are filled with zeros.
constexpr int kRatedVariants =
    GearSpecManager::kLastRatedVariant - GearSpecManager::kFirstRatedVariant + 1;

// Levels by kind (Axe to Bow), then variant 1 to 5.
constexpr Bars kBars[WeaponCategory::kCount][kRatedVariants] = {
    // Axe
    {{0.5f, 0.65f, 0.7f, 0.75f},
     {0.6f, 0.7f, 0.8f, 0.55f},
     {0.7f, 0.5f, 1, 0.6f},
     {0.7f, 0.7f, 0.9f, 0.7f},
     {0.8f, 0.75f, 0.85f, 0.8f}},
    // Club
    {{0.5f, 0.65f, 0.7f, 0.75f},
     {0.7f, 0.7f, 0.85f, 0.55f},
     {0.7f, 0.5f, 1, 0.4f},
     {0.8f, 0.8f, 0.9f, 0.65f},
     {0.9f, 0.8f, 0.85f, 0.9f}},
    // Mace
    {{0.5f, 0.65f, 0.7f, 0.75f},
     {0.65f, 0.7f, 0.85f, 0.55f},
     {0.75f, 0.5f, 1, 0.4f},
     {0.8f, 0.7f, 0.9f, 0.65f},
     {0.85f, 0.75f, 0.85f, 0.75f}},
    // Sword
    {{0.5f, 0.65f, 0.7f, 0.75f},
     {0.65f, 0.7f, 0.85f, 0.55f},
     {0.8f, 0.65f, 1, 0.4f},
     {0.85f, 0.8f, 0.9f, 0.65f},
     {0.95f, 0.65f, 0.85f, 0.75f}},
    // Hammer
    {{0.5f, 0.75f, 0.8f, 0.75f},
     {0.6f, 0.7f, 0.85f, 0.55f},
     {0.7f, 0.5f, 1, 0.4f},
     {0.8f, 0.7f, 0.9f, 0.65f},
     {0.9f, 0.75f, 0.85f, 0.75f}},
    // Bow
    {{0.6f, 0.65f, 0.7f, 0.75f},
     {0.5f, 0.7f, 0.85f, 0.55f},
     {0.7f, 0.5f, 1, 0.4f},
     {0.9f, 0.7f, 0.9f, 0.65f},
     {0.85f, 0.9f, 0.9f, 0.65f}},
};

void Fill(const Ref<Image>& bar, float level) {
    if (Image* image = bar.get()) image->SetFillAmount(level);
}

}  // namespace

void GearSpecManager::SetSpecs(SelectedWeaponType type, int gunID) {
    const std::vector<std::string>* names = NamesOf(type);
    // An unknown kind stops here, before the label or the bars are touched.
    if (names == nullptr) return;
    // A variant without a name keeps the label as it is rather than reading past the list.
    if (Text* label = gunsNameLabel.get();
        label != nullptr && gunID >= 0 && static_cast<size_t>(gunID) < names->size()) {
        label->text = LanguageManager::Localize((*names)[static_cast<size_t>(gunID)]);
    }
    // Variant 0 gets a null pointer from BarsOf and leaves the bars alone, even if its name was
    // just shown.
    if (const Bars* bars = BarsOf(type, gunID)) ShowBars(*bars);
}

const GearSpecManager::Bars* GearSpecManager::BarsOf(SelectedWeaponType type, int gunID) {
    const int kind = static_cast<int>(type);
    if (kind < 0 || kind >= WeaponCategory::kCount) return nullptr;
    if (gunID < kFirstRatedVariant || gunID > kLastRatedVariant) return nullptr;
    // Kinds count from 0 but rated variants from 1, hence the shift: kind 3 with variant 3 reads
    // kBars[3][2], the sword row 0.8, 0.65, 1, 0.4. The table's order must follow the enum's
    // values.
    return &kBars[kind][gunID - kFirstRatedVariant];
}

// Returns a pointer into this component's own list, not a copy. The null after the switch covers
// values cast from integers that match no kind.
const std::vector<std::string>* GearSpecManager::NamesOf(SelectedWeaponType type) const {
    switch (type) {
        case SelectedWeaponType::Axe:
            return &AxeName;
        case SelectedWeaponType::Club:
            return &clubName;
        case SelectedWeaponType::Mace:
            return &maceName;
        case SelectedWeaponType::Sword:
            return &swordName;
        case SelectedWeaponType::Hammer:
            return &hammerName;
        case SelectedWeaponType::Bow:
            return &bowName;
    }
    return nullptr;
}

void GearSpecManager::ShowBars(const Bars& bars) const {
    Fill(damageImg, bars.damage);
    Fill(accuracyImg, bars.accuracy);
    Fill(fireRateImg, bars.fireRate);
    Fill(stabilityImg, bars.stability);
}

}  // namespace kage
