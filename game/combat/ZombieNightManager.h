#pragma once
// The zombie mode's night. In mode 5 it switches the night's level object on when it starts
// (the level loader switches nothing on in this mode), which opens the zombie briefing. When
// play is pressed it raises the night's waves one after another:
// each is announced in the HUD's instruction popup and its zombies rise one by one at random
// graves (spawn points with an EnemySpawner, which sends each along one of its paths). A wave
// is over when every zombie of it has fallen; after a short rest the next, larger one rises.
// A timed level's clock counts the night down to dawn: once it shows 00 : 00 no more zombies
// rise. The night is survived when the last wave has fallen, or at dawn once the zombies still
// standing have fallen: the night's reward goes to the results, the mission flags say a
// zombie-mode victory and the HUD opens the results. The hero's death loses as in every mode
// (the enemy registry); a hero who has fallen sees no dawn.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace kage {

class GameObject;

class ZombieNightManager final : public Behaviour {
  public:
    static constexpr const char* kDawn = "Dawn breaks: the night is survived";

    // ---- scene settings ----
    Ref<GameObject> nightLevel;                // the level of the night, switched on in mode 5
    std::vector<std::string> zombieTemplates;  // drawn evenly for each zombie
    std::vector<Ref<Transform>> spawnPoints;   // the graves, each with an EnemySpawner
    int wavesInNight = 5;
    int zombiesInFirstWave = 3;
    int zombiesAddedPerWave = 1;
    float firstRiseDelay = 3;  // game seconds from a wave's announcement to its first zombie
    float riseGapMin = 1.5f;   // game seconds between two zombies of a wave, drawn
    float riseGapMax = 2.5f;
    float restBetweenWaves = 4;  // game seconds from a wave's last fall to the next announcement
    float dawnDelay = 3;         // game seconds from the last fall to the results
    int cashPerZombie = 20;      // the night's reward for each zombie put to rest

    // ---- the night so far ----
    int waveCounter = 0;  // the wave risen last, from 1; 0 before play
    int zombiesRisen = 0;
    int zombiesKilled = 0;
    std::vector<Ref<GameObject>> livingZombies;  // risen in this wave and still standing

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Counts the zombies that fell since the last frame and takes them (and the vanished) off
    // livingZombies.
    void Update() override;

    // Play was pressed: the night begins (in mode 5 only).
    void GameStarted();
    // The whole night: the waves in turn, then dawn.
    Routine Night();

    // The size of wave `wave` (from 1).
    [[nodiscard]] int ZombiesInWave(int wave) const;
    // What the instruction popup says as wave `wave` rises.
    [[nodiscard]] std::string Announcement(int wave) const;
    [[nodiscard]] int NightReward() const { return zombiesKilled * cashPerZombie; }

  private:
    ListenerToken gameStartToken_ = 0;

    Routine RaiseWave(int wave);
    void RaiseZombie();
    void Dawn();
    void Say(const std::string& text) const;
};

}  // namespace kage
