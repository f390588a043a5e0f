/*
 * Builds the common gameplay scene, then gives its loader the base's level and team battle's, and
 * puts a wave report on the defeat panel. The common scene comes first because the later steps
 * write into the loader and the results panel it returns.
 */
#include "content/scenes/gameplay/DefendTheBaseScene.h"

#include "content/scenes/gameplay/EliminationLevels.h"
#include "content/scenes/gameplay/GameplayScene.h"
#include "content/scenes/gameplay/WaveDefeatReport.h"
#include "game/missions/GameOverMenuManager.h"
#include "game/missions/LevelLoader.h"

namespace kage::content {
namespace {

// The defeat panel's two authored lines report the wave reached and the kills.
void AddWaveReport(const GameOverMenuManager& results) {
    // The report creates no texts but borrows those of the results panel, so failedMenu must
    // already be set.
    auto& report = results.failedMenu->AddComponent<WaveDefeatReport>();
    report.waveLine = results.resultRewardTotalCashText;
    report.killsLine = results.resultEnemyKilledTotalCashText;
    report.reasonLine = results.reasonToFailText;
}

}  // namespace

void BuildDefendTheBaseScene(Scene& scene) {
    const GameplaySceneParts parts = BuildGameplayScene(scene, kDefendTheBaseSceneName);
    parts.loader.defendTheBase = BuildLevelObject(scene, "DefendTheBase");
    BuildTeamBattleLevel(parts);
    AddWaveReport(parts.results);
}

}  // namespace kage::content
