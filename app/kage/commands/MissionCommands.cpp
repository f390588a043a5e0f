#include "app/kage/commands/MissionCommands.h"

#include <string>

#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "app/kage/ValueFormat.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/combat/EnemyManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/LevelManager.h"
#include "game/missions/TimeMenuManager.h"
#include "game/profile/Constants.h"
#include "game/profile/PlayMode.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {
namespace {

using Json = nlohmann::ordered_json;

// The registry's entries whose objects still exist.
int Count(const std::vector<Ref<GameObject>>& fighters) {
    int n = 0;
    for (const Ref<GameObject>& f : fighters) n += f ? 1 : 0;
    return n;
}

Json Clock(const HudMenuManager* hud, const LevelManager* level) {
    const TimeMenuManager* clock = hud ? hud->timeMenu.get() : nullptr;
    if (level == nullptr) return nullptr;
    const bool running = clock && clock->gameObject().activeInHierarchy();
    return {{"mode", level->levelMode == LevelMode::Unlimited ? "unlimited" : "timed"},
            {"limit", ValueFormat::JsonNumber(level->time)},
            {"shown", running ? Json(ValueFormat::JsonNumber(clock->tempTime)) : Json(nullptr)}};
}

Json Flags() {
    return {{"isGameOver", Constants::isGameOver},         {"isPlayerWin", Constants::isPlayerWin},
            {"isLevelMode", Constants::isLevelMode},       {"isPvPMode", Constants::isPvPMode},
            {"isDefendBaseMode", Constants::isDefendBaseMode}, {"isZombieMode", Constants::isZombieMode},
            {"isGameStarted", Constants::isGameStarted},   {"isTimeOver", Constants::isTimeOver}};
}

Answer Mission(DriverContext& /*context*/, const CommandArgs& /*args*/) {
    const HudMenuManager* hud = HudMenuManager::instance.get();
    const LevelManager* level = hud ? hud->currentlyActiveLevel.get() : nullptr;
    const EnemyManager* registry = EnemyManager::instance.get();
    const int mode = PlayerPrefsManager::GetMode();
    Json state{
        {"scene", SceneManager::GetActiveScene().name()},
        {"mode", mode},
        {"mission", mode == PlayMode::StoryTwo ? PlayerPrefsManager::GetCurrentLevelOfStoryTwo()
                                          : PlayerPrefsManager::GetCurrentLevelOfStoryOne()},
        {"level", level ? Json(level->gameObject().name) : Json(nullptr)},
        {"started", Constants::isGameStarted},
        {"time", Clock(hud, level)},
        {"registeredEnemies", registry ? Count(registry->currentEnemies) : 0},
        {"companions", registry ? Count(registry->currentCompanion) : 0},
        {"flagsLeft", static_cast<int>(GameObject::FindGameObjectsWithTag("Flag").size())},
        {"constants", Flags()}};
    return Answer::Ok(ValueFormat::Json(state));
}

// A day either way is far more than any mission's clock.
constexpr double kMaxClockSeconds = 86400;

// Moves the running clock so that it shows SECONDS (left on a timed level, gone by on an
// unlimited one); the clock goes on counting from there at the next physics step, so a
// time-out is reached the way the player reaches it. One frame runs first, so that a clock
// that play has just switched on has set itself up and does not overwrite the new value.
Answer SetClock(DriverContext& context, const CommandArgs& args) {
    const double seconds = args.Number(0, 0, kMaxClockSeconds);
    context.RunFrames(1);
    const HudMenuManager* hud = HudMenuManager::instance.get();
    const LevelManager* level = hud ? hud->currentlyActiveLevel.get() : nullptr;
    TimeMenuManager* clock = hud ? hud->timeMenu.get() : nullptr;
    if (level == nullptr || clock == nullptr || !clock->gameObject().activeInHierarchy()) {
        return Answer::Error("no mission clock is running");
    }
    const auto shown = static_cast<float>(seconds);
    clock->time = level->levelMode == LevelMode::Unlimited ? shown : level->time - shown;
    clock->tempTime = shown;
    return Answer::Ok();
}

}  // namespace

void AddMissionCommands(CommandTable& table) {
    table.Add(CommandUsage("mission"), Mission);
    table.Add(CommandUsage("mission clock SECONDS"), SetClock);
}

}  // namespace kage
