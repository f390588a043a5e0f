#include "app/kage/commands/WaveCommands.h"

#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "app/kage/ValueFormat.h"
#include "engine/core/GameObject.h"
#include "game/combat/DefendBaseManager.h"
#include "packages/waypoints/WaypointMover.h"

namespace kage {
namespace {

// The wave number, its size, the enemies spawned since it was announced, the living wave
// enemies (each with its name and the path it walks, in spawn order) and the wave enemies killed in the mission.
Answer Waves(DriverContext& /*context*/, const CommandArgs& /*args*/) {
    const DefendBaseManager* waves = DefendBaseManager::instance.get();
    if (waves == nullptr || !waves->isActiveAndEnabled())
        return Answer::Error("there are no defend-the-base waves in this scene");
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (const Ref<GameObject>& enemy : waves->currenteEnemiesInWave) {
        if (!enemy) continue;
        const auto* mover = enemy->GetComponent<WaypointMover>();
        const PathManager* path = mover ? mover->pathContainer.get() : nullptr;
        names.push_back({{"name", enemy->name}, {"path", path ? nlohmann::ordered_json(path->gameObject().name) : nullptr}});
    }
    const nlohmann::ordered_json state{{"wave", waves->waveCounter},
                                       {"enemiesInWave", waves->enemiesInCurrentWave},
                                       {"spawned", waves->enemiesSpawnedInWave},
                                       {"alive", names.size()},
                                       {"killed", waves->enemiesKilledCounter},
                                       {"enemies", names}};
    return Answer::Ok(ValueFormat::Json(state));
}

}  // namespace

void AddWaveCommands(CommandTable& table) { table.Add(CommandUsage("waves"), Waves); }

}  // namespace kage
