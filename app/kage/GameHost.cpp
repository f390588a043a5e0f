#include "app/kage/GameHost.h"

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "app/kage/StatsOverlay.h"
#include "content/Content.h"
#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/SceneManager.h"
#include "packages/ads/AdOverlay.h"
#include "packages/touch/DeviceInput.h"
#include "platform/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataFolder.h"
#include "platform/kv/MemoryKeyValueStore.h"
#include "platform/kv/SqliteKeyValueStore.h"
#include "platform/net/SystemReachability.h"

namespace kage {

platform::Result<std::unique_ptr<GameHost>> GameHost::Start(const HostOptions& options) {
    // Quiet before anything can log: a headless run's stdout and stderr belong to its answers.
    if (options.headless) Debug::SetConsoleEnabled(false);
    auto folder = platform::DataFolder::Resolve(options.dataDir);
    auto lock = platform::DataFolderLock::Acquire(folder);
    if (!lock) return platform::Result<std::unique_ptr<GameHost>>::Fail(lock.error());
    std::unique_ptr<GameHost> host(new GameHost(folder, std::move(lock).value()));
    host->OpenLog(options.headless);
    host->RemoveTemporaries();
    host->OpenProfile();
    Application::persistentDataPath = folder;
    Application::openUrlsOnDesktop = !options.headless;
    host->SeedRandom(options);
    host->ChooseNetwork(options);
    // A headless run is heard only when asked for (SDL_AUDIODRIVER=disk records it).
    if (options.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Before the first scene, whose music plays as it wakes.
    AudioMixer::Open();
    content::RegisterContent();
    const std::string first = options.scene.value_or(std::string(content::kFirstScene));
    if (!SceneManager::IsRegistered(first)) {
        return platform::Result<std::unique_ptr<GameHost>>::Fail("there is no scene named \"" +
                                                                 first + "\"");
    }
    host->LoadContent(first);
    DeviceInput::Install();
    // A player in a window needs to see and dismiss full-screen ads; scripts use `ads`.
    if (!options.headless) AdOverlay::Create();
    StatsOverlay::Create();
    return platform::Result<std::unique_ptr<GameHost>>::Ok(std::move(host));
}

GameHost::GameHost(std::filesystem::path dataFolder, platform::DataFolderLock lock)
    : dataFolder_(std::move(dataFolder)), lock_(std::move(lock)) {}

GameHost::~GameHost() {
    PlayerPrefs::Save();
    // Scenes go first: their OnDestroy may still write the profile, which the store's own
    // destruction then commits.
    Runtime::Reset();
    WorldRenderer::Shutdown();
    AudioMixer::Close();
    Input::Reset();
    PlayerPrefs::Use(std::make_unique<platform::MemoryKeyValueStore>());
    Application::SetReachabilityProvider(std::make_shared<platform::FixedReachability>(
        platform::NetworkReachability::ReachableViaLocalAreaNetwork));
    platform::SetLogSink({});
}

void GameHost::OpenLog(bool headless) {
    // Stderr even in a headless run: the player needs to know the log file is missing.
    if (auto opened = Debug::OpenLogFile(dataFolder_); !opened) {
        std::cerr << "kage: cannot open kage.log in " << dataFolder_.string() << " ("
                  << opened.error() << "); the log is kept in memory only" << std::endl;
    }
    // The debug log belongs to the main thread; lines from platform workers wait for the
    // next frame there.
    platform::SetLogSink(
        [mainThread = std::this_thread::get_id()](platform::LogLevel level, std::string_view line) {
            auto write = [level, text = std::string(line)] {
                if (level == platform::LogLevel::Error) {
                    Debug::LogError(text);
                } else {
                    Debug::Log(text);
                }
            };
            if (std::this_thread::get_id() == mainThread) {
                write();
            } else {
                MainThreadQueue::Post(write);
            }
        });
    Debug::Log(std::string("Kage starting ") + (headless ? "headless" : "in a window") +
               ", data folder " + dataFolder_.string());
}

// The folder is locked, so no write of another process can be under way.
void GameHost::RemoveTemporaries() {
    if (const int removed = platform::AtomicFile::RemoveTemporaries(dataFolder_); removed > 0) {
        Debug::Log("Removed " + std::to_string(removed) +
                   " temporary files of interrupted writes from the data folder");
    }
}

// A profile that cannot be opened must not keep the game from starting; it then lives in
// memory for this run only, and the player is told so in the menu.
void GameHost::OpenProfile() {
    auto store = platform::SqliteKeyValueStore::Open(dataFolder_ / "profile.db");
    if (store) {
        PlayerPrefs::Use(std::move(store).value());
        return;
    }
    Debug::LogError("The profile cannot be opened (" + store.error() +
                    "); this run keeps it in memory only");
    // The store's errors end in the root cause ("disk I/O error"); paths are in the line above.
    const std::string& error = store.error();
    const std::size_t cause = error.rfind(": ");
    const std::string line = "Progress will not be saved this run: the profile cannot be opened (" +
                             (cause == std::string::npos ? error : error.substr(cause + 2)) + ")";
    Debug::LogError(line);
    PlayerPrefs::UseUnsaved(line);
}

void GameHost::SeedRandom(const HostOptions& options) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    uint64_t seed = options.seed.value_or(
        options.headless ? kHeadlessSeed
                         : static_cast<uint64_t>(
                               std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    Random::InitState(seed);
    Debug::Log("Random seed " + std::to_string(seed));
}

void GameHost::ChooseNetwork(const HostOptions& options) {
    if (options.network) {
        SetNetwork(*options.network);
    } else {
        Application::SetReachabilityProvider(std::make_shared<platform::SystemReachability>());
    }
}

void GameHost::SetNetwork(platform::NetworkReachability reachability) {
    if (!fixedNetwork_) {
        fixedNetwork_ = std::make_shared<platform::FixedReachability>(reachability);
        Application::SetReachabilityProvider(fixedNetwork_);
    }
    fixedNetwork_->Set(reachability);
    Debug::Log("Network fixed to " + std::string(platform::ReachabilityName(reachability)));
}

void GameHost::LoadContent(const std::string& firstScene) {
    SceneManager::LoadScene(firstScene);
    Runtime::Tick(0.0f);
}

}  // namespace kage
