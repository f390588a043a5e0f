/*
 * Puts the program's static state back between tests. The constructor copies the settings whose
 * starting values are known only at run time, and Restore resets the engine, the packages and the
 * game in that order before writing those copies back. State with a fixed starting value is not
 * remembered but set to a constant, emptied or reset by its owner. The object must therefore be
 * built before a test changes a remembered setting.
 */
#include "tests/harness/StaticState.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundLog.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/audio/AudioManager.h"
#include "game/combat/ArrowIndicator.h"
#include "game/combat/DefendBaseManager.h"
#include "game/combat/EnemyManager.h"
#include "game/levels/LevelTask.h"
#include "game/levels/cUTsCENELEVEL20.h"
#include "game/localization/LanguageDatabase.h"
#include "game/menus/CanvasHandler.h"
#include "game/missions/AnalyticsManager.h"
#include "game/missions/GameOverMenuManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/PlayerSpawnerMenuManager.h"
#include "game/profile/Constants.h"
#include "game/profile/DataConstants.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerDataController.h"
#include "game/store/AdsManager.h"
#include "game/store/StoreManager.h"
#include "game/tutorials/LockOnTutorial.h"
#include "game/tutorials/TutorialMenuManager.h"
#include "packages/ads/AdSdk.h"
#include "packages/analytics/AnalyticsService.h"
#include "packages/daily_reward/WallClock.h"
#include "platform/Log.h"
#include "platform/kv/MemoryKeyValueStore.h"

namespace kage::testing {

// The world_ values are matched by position: four colours, fog, its start and end distance, then
// bloom. Neighbours of the same type, such as the two distances, could be swapped without a
// compile error, so keep this order in step with the World struct.
StaticState::StaticState()
    : contentRoot_(Resources::ContentRoot()),
      identifier_(Application::identifier),
      productName_(Application::productName),
      persistentDataPath_(Application::persistentDataPath),
      openUrlsOnDesktop_(Application::openUrlsOnDesktop),
      world_{RenderSettings::skyTopColor, RenderSettings::skyHorizonColor,
             RenderSettings::skyGroundColor, RenderSettings::ambientLight,
             RenderSettings::fog, RenderSettings::fogStartDistance,
             RenderSettings::fogEndDistance, RenderSettings::bloom} {}

void StaticState::Restore() const {
    // Scenes first: their OnDestroy may still reach the services and singletons below.
    RestoreEngine();
    RestorePackages();
    RestoreGame();
    // The remembered values are written after the resets, so they have the last word over anything
    // a reset sets.
    Resources::SetContentRoot(contentRoot_);
    Application::identifier = identifier_;
    Application::productName = productName_;
    Application::persistentDataPath = persistentDataPath_;
    Application::openUrlsOnDesktop = openUrlsOnDesktop_;
    RenderSettings::skyTopColor = world_.skyTop;
    RenderSettings::skyHorizonColor = world_.skyHorizon;
    RenderSettings::skyGroundColor = world_.skyGround;
    RenderSettings::ambientLight = world_.ambient;
    RenderSettings::fog = world_.fog;
    RenderSettings::fogStartDistance = world_.fogStart;
    RenderSettings::fogEndDistance = world_.fogEnd;
    RenderSettings::bloom = world_.bloom;
}

void StaticState::RestoreEngine() {
    // Destroys the scenes while the registry, input, audio and logs they may use are still in
    // place; the steps below then clear those.
    Runtime::Reset();
    SceneManager::ClearRegistry();
    Templates::Clear();
    // Work posted by one test (an ad answer, a finished download) must not run in the next.
    MainThreadQueue::Clear();
    Input::Reset();
    Application::Reset();
    // Swaps in a new, empty key-value store held in memory, so no saved cash, progress or setting
    // passes from one test to the next.
    PlayerPrefs::Use(std::make_unique<platform::MemoryKeyValueStore>());
    AudioListener::volume = 1.0f;
    AudioListener::pause = false;
    // The same seed before each test gives it the same random numbers whatever ran earlier.
    Random::InitState(Random::kDefaultSeed);
    Debug::ClearRecent();
    Debug::SetConsoleEnabled(true);  // a headless host test quiets it
    SoundLog::Clear();
    // Drops a sink installed by a test, which could refer to locals that no longer exist.
    platform::SetLogSink({});
}

void StaticState::RestorePackages() {
    AdSdk::Reset();
    AnalyticsService::Reset();
    WallClock::Reset();
}

void StaticState::RestoreGame() {
    Constants::ClearMissionFlags();
    DataConstants::isAppOpenShown = false;

    // LanguageManager's instance is private; it tests false once Runtime::Reset destroyed it.
    AdsManager::Instance = {};
    // Listeners on a static event outlive the objects that added them, so they are removed
    // explicitly; otherwise the next raise would call into an earlier test. The same goes for the
    // other events below.
    AdsManager::OnInternetStatusChanged.RemoveAll();
    AnalyticsManager::Instance = {};
    ArrowIndicator::instance = {};
    TutorialMenuManager::instance = {};
    LockOnTutorial::instace = {};
    AudioManager::instance = {};
    CanvasHandler::instance = {};
    DefendBaseManager::instance = {};
    EnemyManager::instance = {};
    GameOverMenuManager::rateScreenCounter = 1;
    HudMenuManager::instance = {};
    EnemyManager::onEnemyDead.RemoveAll();
    LevelTask::instance = {};
    cUTsCENELEVEL20::instace = {};
    HudMenuManager::onGameStart.RemoveAll();
    PlayerSpawnerMenuManager::instance = {};
    PlayerDataController::instance = {};
    StoreManager::instance = {};

    // Discards the loaded data, so content read or changed by one test is not found by the next.
    GameData::Unload();
    LanguageDatabase::Unload();
}

}  // namespace kage::testing
