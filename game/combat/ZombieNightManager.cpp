/*
 * Runs a night of waves as a coroutine that shares livingZombies with Update: RaiseZombie appends
 * to the list, Update removes and counts the fallen, and Night waits for the list to empty. The
 * game-start event starts Night, which awaits RaiseWave for each wave and ends in Dawn. Dawn fills
 * in the results and sets the victory flags before it asks for the game over.
 */
#include "game/combat/ZombieNightManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "game/audio/AudioManager.h"
#include "game/combat/DamageManager.h"
#include "game/combat/EnemySpawner.h"
#include "game/combat/MiniMapActivator.h"
#include "game/missions/GameOverMenuManager.h"
#include "game/missions/GameplayInstruction.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/LevelManager.h"
#include "game/missions/MissionOutcome.h"
#include "game/missions/TimeMenuManager.h"
#include "game/profile/Constants.h"
#include "game/profile/LevelMode.h"
#include "game/profile/PlayMode.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/character/HealthController.h"

namespace kage {
namespace {

// Either health can report the death, so both are asked. A zombie with neither component counts as
// standing for as long as it exists.
bool Fallen(const Ref<GameObject>& zombie) {
    const GameObject* o = zombie.get();
    if (o == nullptr) return true;  // gone without a death: it can no longer end the night
    if (const auto* wave = o->GetComponent<DamageManager>(); wave && wave->deadAnimation)
        return true;
    const auto* fighter = o->GetComponent<HealthController>();
    return fighter && fighter->isDead();
}

// False when there is no HUD or no hero health to ask, so Dawn then goes on to the victory.
bool HeroFallen() {
    const HudMenuManager* hud = HudMenuManager::instance.get();
    const HealthController* health = hud ? hud->heroHealth() : nullptr;
    return health && health->isDead();
}

// The night's clock has counted down to 00 : 00. Before its first step it reads 0 with
// nothing counted, which is no dawn.
bool DawnHasCome() {
    const HudMenuManager* hud = HudMenuManager::instance.get();
    const TimeMenuManager* clock = hud ? hud->timeMenu.get() : nullptr;
    const LevelManager* level = hud ? hud->currentlyActiveLevel.get() : nullptr;
    // A level that is not timed has no dawn by the clock; its night runs through all its waves.
    if (!clock || !level || level->levelMode != LevelMode::Timed) return false;
    // With time at 0 the first test fails whatever tempTime says; with time at 180 and tempTime at
    // 0, dawn has come.
    return clock->time > 0 && clock->tempTime <= 0;
}

GameOverMenuManager* Results() {
    const HudMenuManager* hud = HudMenuManager::instance.get();
    const GameObject* panel = hud ? hud->gameOverMenu.get() : nullptr;
    return panel ? panel->GetComponent<GameOverMenuManager>() : nullptr;
}

}  // namespace

void ZombieNightManager::Start() {
    if (PlayerPrefsManager::GetMode() != PlayMode::Zombie) return;
    if (GameObject* level = nightLevel.get())
        level->SetActive(true);
    else
        Debug::LogError("ZombieNightManager: the night has no level to switch on");
}

void ZombieNightManager::OnEnable() {
    // The callback holds a bare this, so the token must be kept for OnDisable to remove it.
    gameStartToken_ = HudMenuManager::onGameStart.Add([this] { GameStarted(); });
}

void ZombieNightManager::OnDisable() {
    HudMenuManager::onGameStart.Remove(gameStartToken_);
    gameStartToken_ = 0;
}

void ZombieNightManager::GameStarted() {
    // A waveCounter above 0 means a wave has already begun, so a repeated start event does not
    // begin a second night.
    if (PlayerPrefsManager::GetMode() != PlayMode::Zombie || waveCounter > 0) return;
    StartCoroutine(Night());
}

Routine ZombieNightManager::Night() {
    for (int wave = 1; wave <= wavesInNight && !DawnHasCome(); ++wave) {
        co_await RaiseWave(wave);
        // This wait starts only after RaiseWave has finished, so a hero who fells each zombie
        // before the next one rises does not end the wave early.
        co_await WaitUntil([this] { return livingZombies.empty(); });
        if (wave == wavesInNight) break;
        // The rest ends early at dawn, when no wave is to come.
        const float restEnds = Time::time + restBetweenWaves;
        co_await WaitUntil([restEnds] { return Time::time >= restEnds || DawnHasCome(); });
    }
    co_await WaitUntil([this] { return livingZombies.empty(); });  // those risen before dawn
    Dawn();
}

// Finishes after the last rise, not the last fall; waiting for the falls is left to Night.
Routine ZombieNightManager::RaiseWave(int wave) {
    waveCounter = wave;
    if (wave > 1 && AudioManager::instance) AudioManager::instance->Play_WaveSound();
    Say(Announcement(wave));
    if (HudMenuManager* hud = HudMenuManager::instance.get(); hud && hud->instructionPopup)
        hud->instructionPopup->HideDialouge();
    co_await WaitForSeconds(firstRiseDelay);
    const int size = ZombiesInWave(wave);
    for (int risen = 0; risen < size && !DawnHasCome(); ++risen) {
        if (risen > 0) co_await WaitForSeconds(Random::Range(riseGapMin, riseGapMax));
        // The clock may run out during the gap just waited, after the loop's own test, so dawn is
        // tested again right before the rise.
        if (!DawnHasCome()) RaiseZombie();
    }
}

// The early returns leave livingZombies and zombiesRisen as they were, so a zombie that could not
// be raised is neither numbered nor waited for.
void ZombieNightManager::RaiseZombie() {
    if (zombieTemplates.empty() || spawnPoints.empty()) {
        Debug::LogError("ZombieNightManager: no zombie template or grave to raise from");
        return;
    }
    // The integer upper bound is taken as exclusive: three templates give indices 0 to 2.
    const std::string& name = zombieTemplates[static_cast<size_t>(
        Random::Range(0, static_cast<int>(zombieTemplates.size())))];
    Transform* grave =
        spawnPoints[static_cast<size_t>(Random::Range(0, static_cast<int>(spawnPoints.size())))]
            .get();
    if (grave == nullptr) {
        Debug::LogError("ZombieNightManager: a grave is gone");
        return;
    }
    GameObject* zombie = Instantiate(name, grave->position(), grave->rotation());
    if (zombie == nullptr) return;  // the unknown template is logged
    zombie->name =
        name + std::to_string(++zombiesRisen);  // "zombie1", "zombie2", ... in rising order
    if (auto* spawner = grave->gameObject().GetComponent<EnemySpawner>())
        spawner->DecidePath(*zombie);
    else
        Debug::LogError("ZombieNightManager: grave " + grave->gameObject().name +
                        " has no EnemySpawner; " + name + " stands where it rose");
    // Play has started already, so its marker would wait for a start that is over.
    if (auto* marker = zombie->GetComponent<MiniMapActivator>()) marker->ActivateItem();
    // From here on Update watches this zombie and Night cannot pass its wait until it is off the
    // list.
    livingZombies.emplace_back(*zombie);
}

void ZombieNightManager::Update() {
    for (auto it = livingZombies.begin(); it != livingZombies.end();) {
        if (!Fallen(*it)) {
            ++it;
            continue;
        }
        if (*it) {  // a vanished zombie was not put to rest
            ++zombiesKilled;
            PlayerPrefsManager::SetZombieKilled(1);
        }
        // erase returns the element after the removed one, so the iterator is advanced by hand
        // only for zombies still standing.
        it = livingZombies.erase(it);
    }
}

void ZombieNightManager::Dawn() {
    if (HeroFallen()) return;  // the defeat is already on its way
    Say(kDawn);
    // Without a results panel the night is still won; just the cash and the text line are left
    // out.
    if (GameOverMenuManager* results = Results()) {
        // With the default 20 per zombie, 25 put to rest give 500.
        results->SetRewardCash(NightReward());
        if (TweenText* line = results->resulTotalZombieKilledText.get())
            line->SetEndText("You survived the night: " + std::to_string(zombiesKilled) +
                             " of the undead put to rest.");
    }
    // Both flags are set before GameOver is called, so they are in place when the results open.
    Constants::isZombieMode = true;
    Constants::isPlayerWin = true;
    MissionOutcome::GameOver(dawnDelay);
}

void ZombieNightManager::Say(const std::string& text) const {
    const HudMenuManager* hud = HudMenuManager::instance.get();
    if (GameplayInstruction* popup = hud ? hud->instructionPopup.get() : nullptr)
        popup->ShowInstruction(text);
}

// Waves count from 1, so the first gets no addition. The defaults give 3, 4, 5, 6 and 7 zombies,
// 25 in all.
int ZombieNightManager::ZombiesInWave(int wave) const {
    return zombiesInFirstWave + (wave - 1) * zombiesAddedPerWave;
}

std::string ZombieNightManager::Announcement(int wave) const {
    const std::string count = std::to_string(wave) + " of " + std::to_string(wavesInNight);
    // Tested first, so a night of a single wave announces it as the last one.
    if (wave == wavesInNight) return "The last wave before dawn: " + count;
    return "The dead rise: wave " + count;
}

}  // namespace kage
