#pragma once
// The one-shot menu flags kept in the save file. Flags only ever go from false to true.

namespace kage {

struct PlayerDataSerializeable {
    bool claimedFirstDailyReward = false;
    bool usedMainMenuBefore = false;
    bool clickedCharacterSelection = false;
    bool usedWeaponSelectionBefore = false;
    bool isFirstTimeOnModeSelection = false;
    bool isFirstTimeOnLevelSelection = false;

    bool operator==(const PlayerDataSerializeable&) const = default;
};

}  // namespace kage
