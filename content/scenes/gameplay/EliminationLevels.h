#pragma once
// The levels that are won by elimination and switched on by the scene's own loaders, not by
// its LevelLoader: the second campaign's ten (content/levels/StoryTwo01.json ...
// StoryTwo10.json, under a StoryTwoLevelLoader) and team battle (TeamBattle.json, the
// loader's `teamBattle`, under a TeamBattleLoader). Each level object carries an
// EliminationVictory and a StartingWeapon (the sword). Object names: docs/scenes.md.
#include "content/scenes/gameplay/GameplayScene.h"

namespace kage::content {

inline constexpr int kStoryTwoMissionCount = 10;

void BuildSecondCampaignLevels(const GameplaySceneParts& parts);
void BuildTeamBattleLevel(const GameplaySceneParts& parts);

}  // namespace kage::content
