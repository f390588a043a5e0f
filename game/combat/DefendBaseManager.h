#pragma once
// The endless waves of the defend-the-base mode. When play is pressed it announces wave 1 and
// spawns its enemies one by one, each of a random kind and template at a random spawn point,
// whose EnemySpawner sends it along one of its paths to the base. As soon as no enemy of the
// running wave is alive, the next wave, one or two enemies larger, is announced, the clock gets
// its full time back and a new spawning routine starts. The waves never end the mission: an
// intruder at the gate (EnemyLastPoint) or the hero's death does.
//
// Spawning routines of earlier waves keep running beside the new one; every routine reads the
// wave size afresh before each spawn, so an earlier one goes on up to the new size.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace kage {

class GameObject;

class DefendBaseManager final : public Behaviour {
  public:
    static constexpr const char* kWaveAnnouncement = "Intruders Wave ";
    static constexpr float kFirstSpawnDelay = 2.0f;  // game seconds before a wave's first draw
    static constexpr float kSpawnGapMin = 1.5f;      // game seconds between spawns, drawn
    static constexpr float kSpawnGapMax = 2.0f;

    static inline Ref<DefendBaseManager> instance;  // set when it wakes

    // ---- scene settings: template names by kind, spawn points (each with an EnemySpawner) ----
    std::vector<std::string> normalEnemies;
    std::vector<std::string> gaintEnemies;
    std::vector<std::string> runningEnemies;
    std::vector<Ref<Transform>> enemySpawnPoints;

    std::vector<Ref<GameObject>> currenteEnemiesInWave;  // spawned and still alive
    int enemiesKilledCounter = 0;                        // wave enemies killed this mission
    int enemiesInWaveOne = 3;
    int enemiesInCurrentWave = 0;  // size of the wave being spawned
    int waveCounter = 1;           // from 1; back to 1 on every activation
    // Enemies spawned since the running wave was announced, by every routine still spawning.
    int enemiesSpawnedInWave = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Play was pressed: wave 1.
    void GameStarted();
    // Spawns up to enemiesInCurrentWave enemies, waiting in game time between them. Each
    // enemy is named after its template and its number in the mission ("intruderClub_4").
    Routine SpawnWave();
    // An enemy died; a kill counts only for an enemy of the running wave. With none of them
    // left, the next wave begins.
    void EnemyKilled(GameObject& enemy);

  private:
    ListenerToken gameStartToken_ = 0;
    int spawnedInMission_ = 0;  // numbers the spawned enemies' names

    void Announce() const;
    void NextWave();
    void SpawnEnemy();
    // The templates of kind 1 (normal), 2 (running) or 3 (giant); logs the kind drawn.
    [[nodiscard]] const std::vector<std::string>& TemplatesOfKind(int kind) const;
};

}  // namespace kage
