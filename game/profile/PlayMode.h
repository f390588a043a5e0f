#pragma once
// The play modes the profile stores (PlayerPrefsManager::GetMode), as the mode selection's cards
// write them.
namespace kage::PlayMode {

inline constexpr int StoryOne = 1;
inline constexpr int StoryTwo = 2;
inline constexpr int TeamBattle = 3;
inline constexpr int DefendTheBase = 4;
inline constexpr int Zombie = 5;

}  // namespace kage::PlayMode
