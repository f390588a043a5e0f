/*
 * Runs growing waves of enemies for a base defence mission. The HUD's game start event leads to
 * GameStarted, which announces the wave and starts the SpawnWave coroutine; SpawnEnemy then
 * creates enemies one by one and records them in `currenteEnemiesInWave`. Deaths come back through
 * EnemyKilled, which strikes the enemy off and calls NextWave when the list is empty.
 */
#include "game/combat/DefendBaseManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "game/audio/AudioManager.h"
#include "game/combat/EnemySpawner.h"
#include "game/missions/GameplayInstruction.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/TimeMenuManager.h"

namespace kage {
namespace {

enum Kind { kNormal = 1, kRunning = 2, kGiant = 3 };
constexpr int kMinGrowth = 1, kMaxGrowth = 2;  // enemies a wave has more than the one before

template <class T>
const T& Draw(const std::vector<T>& list) {
    // The list must not be empty. The upper bound of the integer Range is excluded, so 3 entries
    // give index 0, 1 or 2.
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void DefendBaseManager::Awake() { instance = *this; }

void DefendBaseManager::OnEnable() {
    waveCounter = 1;
    gameStartToken_ = HudMenuManager::onGameStart.Add([this] { GameStarted(); });
}

void DefendBaseManager::OnDisable() {
    HudMenuManager::onGameStart.Remove(gameStartToken_);
    gameStartToken_ = 0;
}

void DefendBaseManager::OnDestroy() {
    // Another manager may have taken the slot in the meantime, and its registration must survive
    // this one's destruction.
    if (instance == this) instance = nullptr;
}

void DefendBaseManager::GameStarted() {
    Announce();
    enemiesSpawnedInWave = 0;
    enemiesInCurrentWave = enemiesInWaveOne;
    StartCoroutine(SpawnWave());
}

Routine DefendBaseManager::SpawnWave() {
    co_await WaitForSeconds(kFirstSpawnDelay);
    // A turn is used up even when SpawnEnemy creates nothing, so a bad template or spawn point
    // cannot keep the loop running.
    for (int spawned = 0; spawned < enemiesInCurrentWave; ++spawned) {
        co_await WaitForSeconds(Random::Range(kSpawnGapMin, kSpawnGapMax));
        SpawnEnemy();
    }
}

void DefendBaseManager::EnemyKilled(GameObject& enemy) {
    // The search goes by address; an enemy that is not listed, or was already struck off, does not
    // raise the kill counter.
    const auto it = std::find(currenteEnemiesInWave.begin(), currenteEnemiesInWave.end(), &enemy);
    if (it != currenteEnemiesInWave.end()) {
        ++enemiesKilledCounter;
        currenteEnemiesInWave.erase(it);
    }
    if (currenteEnemiesInWave.empty()) NextWave();
}

void DefendBaseManager::Announce() const {
    const HudMenuManager* hud = HudMenuManager::instance.get();
    if (GameplayInstruction* popup = hud ? hud->instructionPopup.get() : nullptr)
        popup->ShowInstruction(kWaveAnnouncement + std::to_string(waveCounter));
}

void DefendBaseManager::NextWave() {
    // Raised before Announce, which prints the counter as the number of the new wave.
    ++waveCounter;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play_WaveSound();
    Announce();
    const HudMenuManager* hud = HudMenuManager::instance.get();
    if (TimeMenuManager* clock = hud ? hud->timeMenu.get() : nullptr) clock->ResetTimeAfterWave();
    enemiesSpawnedInWave = 0;
    // Growth builds on the previous size: from 5 enemies, the second wave has 6 or 7 and the third
    // 7 to 9. The + 1 makes the maximum growth reachable.
    enemiesInCurrentWave += Random::Range(kMinGrowth, kMaxGrowth + 1);
    StartCoroutine(SpawnWave());
}

void DefendBaseManager::SpawnEnemy() {
    const std::vector<std::string>& templates = TemplatesOfKind(Random::Range(kNormal, kGiant + 1));
    // Checked before either Draw, which would otherwise index into an empty list.
    if (templates.empty() || enemySpawnPoints.empty()) {
        Debug::LogError("DefendBaseManager: no enemy template or spawn point to spawn from");
        return;
    }
    const std::string& name = Draw(templates);
    Transform* point = Draw(enemySpawnPoints).get();
    if (point == nullptr) {
        Debug::LogError("DefendBaseManager: a spawn point is gone");
        return;
    }
    GameObject* enemy = Instantiate(name, point->position(), point->rotation());
    if (enemy == nullptr) return;  // the unknown template is logged
    // The number runs on from wave to wave, keeping names distinct: template "A" becomes "A_7"
    // when the counter reaches 7.
    enemy->name = name + "_" + std::to_string(++spawnedInMission_);
    if (auto* spawner = point->gameObject().GetComponent<EnemySpawner>())
        spawner->DecidePath(*enemy);
    else
        Debug::LogError("DefendBaseManager: spawn point " + point->gameObject().name +
                        " has no EnemySpawner; " + name + " stands where it came");
    // An enemy without a path is recorded too, so its death still counts for the wave.
    currenteEnemiesInWave.emplace_back(*enemy);
    ++enemiesSpawnedInWave;
}

const std::vector<std::string>& DefendBaseManager::TemplatesOfKind(int kind) const {
    switch (kind) {
        case kNormal:
            Debug::Log("Normal Enemy");
            return normalEnemies;
        case kRunning:
            Debug::Log("Running Enemy");
            return runningEnemies;
        default:
            Debug::Log("Gaint Enemy");
            return gaintEnemies;
    }
}

}  // namespace kage
