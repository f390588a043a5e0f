#include "game/missions/EnvPatchLoader.h"

#include <array>

namespace kage {
namespace {

// The patch of each value 1 to 20; the variants come round again from 14 on.
constexpr std::array<int, 20> kPatchOfValue = {0, 1, 2, 2, 3, 3, 4, 5, 5, 4,
                                               6, 6, 6, 0, 1, 2, 3, 4, 5, 6};

}  // namespace

void EnvPatchLoader::DecidePatch(int value) {
    if (value < 1 || value > static_cast<int>(kPatchOfValue.size())) return;
    LoadPatch(kPatchOfValue[static_cast<size_t>(value - 1)]);
}

void EnvPatchLoader::LoadPatch(int index) {
    for (size_t k = 0; k < patches.size(); ++k) {
        if (patches[k]) patches[k]->SetActive(static_cast<int>(k) == index);
    }
}

}  // namespace kage
