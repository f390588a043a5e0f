// A soak of the defend-the-base mode: the real "DefendTheBase" scene in mode 4, played for one
// hour of game time (frames of 1/60 s, as the headless driver runs them) by a scripted archer.
// The hero walks to a post before the gate and, each frame, turns on the wave enemy nearest
// the gate that stands within a full draw's reach in the open, draws fully and looses; it
// leads a moving target by the arrow's flight and takes a health kit when hurt. When the
// base falls anyway, the scene is played afresh (counted as a restart).
//
// Each fallen base prints its wave, kills and game time; at the end it prints the best wave,
// the kills, the restarts, the error lines of the debug log, the memory held after the first
// ten minutes and at the end, and two ratios over the 16.7 ms of a 60 fps frame taken while
// wave 30 is fought (a wave of its number and size staged on a fresh base afterwards when the
// archer fell before it): `wave30_frame_vs_budget` (the game's logic alone) and
// `wave30_rendered_frame_vs_budget` (logic and the world drawn at 1280x720, one frame a second).
//
// KAGE_SOAK_MINUTES=N plays N minutes instead (a quick look at the balance);
// KAGE_SOAK_PICTURES=FOLDER draws the frame 30 s into waves 1 and 10 there (defend_wave_N.png).
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <malloc.h>
#include <unistd.h>
#include <vector>

#include "bench/RatioReporter.h"
#include "content/Content.h"
#include "content/scenes/gameplay/DefendTheBaseScene.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/PngFile.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/combat/DefendBaseManager.h"
#include "game/combat/PlayerUIManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/LevelObjectiveMenuManager.h"
#include "game/missions/PlayerSpawnerMenuManager.h"
#include "game/profile/PlayMode.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/CharacterMotor.h"
#include "packages/character/HealthController.h"
#include "packages/character/ShooterManager.h"
#include "packages/character/ThirdPersonCamera.h"
#include "platform/kv/MemoryKeyValueStore.h"
#include "platform/net/FixedReachability.h"

namespace {

using kage::GameObject;
using kage::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameBudget = 1.0 / 60.0;
constexpr int kHourFrames = 60 * 60 * 60;
constexpr int kTenMinuteFrames = 10 * 60 * 60;
constexpr int kMeasuredWave = 30;
constexpr int kRenderedSamples = 120;  // frames of wave 30 drawn as well (one a second)
constexpr int kWave30Size = 46;        // the middle of wave 30's 32 to 61 intruders
constexpr int kStagedFrames = 150 * 60;
constexpr uint64_t kSeed = 30;
constexpr int kPictureDelay = 30 * 60;  // frames into a wave: its first intruders near the gate

// The archer's post, four metres before the gate: the whole field in view.
const Vector3 kPost{0, 0, -12};
const Vector3 kGate{0, 0, -17};
constexpr float kReach = 28;          // a full draw still strikes a thigh here
constexpr float kArrowSpeed = 45;     // m/s at full power
constexpr float kChest = 1.3f;
constexpr int kHealAt = 45;           // hit points at which a kit is taken

struct Hero {
    GameObject* object = nullptr;
    kage::CharacterInput* input = nullptr;
    kage::CharacterMotor* motor = nullptr;
    kage::ShooterManager* bow = nullptr;
    kage::HealthController* health = nullptr;
};

Hero FindHero() {
    Hero h;
    const auto* spawner = kage::PlayerSpawnerMenuManager::instance.get();
    h.object = spawner ? spawner->currentPlayer.get() : nullptr;
    if (!h.object) return h;
    h.input = h.object->GetComponent<kage::CharacterInput>();
    h.motor = h.object->GetComponent<kage::CharacterMotor>();
    h.bow = h.object->GetComponent<kage::ShooterManager>();
    h.health = h.object->GetComponent<kage::HealthController>();
    return h;
}

bool InTheOpen(Vector3 from, Vector3 to) {
    kage::RaycastHit hit;
    return !kage::Physics::Linecast(from + Vector3::up() * kChest, to + Vector3::up() * kChest, hit,
                                    kage::LayerMask::GetMask({"Default", "Ground"}));
}

// The living wave enemy nearest the gate that an arrow can reach from where the hero stands.
GameObject* Target(const Hero& h) {
    const auto* waves = kage::DefendBaseManager::instance.get();
    if (!waves) return nullptr;
    const Vector3 at = h.object->transform().position();
    GameObject* best = nullptr;
    float bestToGate = 1e9f;
    for (const kage::Ref<GameObject>& e : waves->currenteEnemiesInWave) {
        if (!e || !e->activeInHierarchy()) continue;
        const auto* health = e->GetComponent<kage::HealthController>();
        if (health && health->isDead()) continue;
        const Vector3 p = e->transform().position();
        if ((p - at).flatMagnitude() > kReach || !InTheOpen(at, p)) continue;
        const float toGate = (p - kGate).flatMagnitude();
        if (toGate < bestToGate) bestToGate = toGate, best = e.get();
    }
    return best;
}

// One frame of the archer: to the post, then draw on the most pressing target and loose.
void Archer(const Hero& h) {
    if (!h.object || !h.input || !h.bow || !h.health || h.health->isDead()) return;
    if (h.health->currentHealth < kHealAt && kage::PlayerUIManager::instance &&
        kage::PlayerPrefsManager::GetHealthCountCount() > 0)
        kage::PlayerUIManager::instance->OnClick_UseHealthKit();
    const Vector3 at = h.object->transform().position();
    if ((kPost - at).flatMagnitude() > 0.6f) {
        h.input->SetMoveOverride(kPost - at);
        return;
    }
    h.input->SetMoveOverride({});
    GameObject* target = Target(h);
    if (!target || !h.bow->bowInHand()) {
        h.input->SetDrawHeld(false);
        return;
    }
    Vector3 aim = target->transform().position();
    if (const auto* agent = target->GetComponent<kage::NavMeshAgent>())
        aim = aim + agent->velocity() * ((aim - at).flatMagnitude() / kArrowSpeed);
    // A drawn bow aims along the camera, so the view turns with the hero.
    h.motor->FaceDirection(aim - at);
    if (auto* orbit = kage::FindObjectOfType<kage::ThirdPersonCamera>())
        orbit->yaw = h.object->transform().forward().yaw();
    h.input->SetDrawHeld(h.bow->drawPower() < 1);
}

// The base afresh, its briefing up; Play presses its play button.
void OpenBase() {
    kage::Time::timeScale = 1;
    kage::SceneManager::LoadScene(kage::content::kDefendTheBaseSceneName);
    for (int i = 0; i < 3; ++i) kage::Runtime::Tick(kFrame);
}

void Play() {
    if (auto* briefing = kage::FindObjectOfType<kage::LevelObjectiveMenuManager>(true)) briefing->OnClick_PlayButton();
}

void StartMission() {
    OpenBase();
    Play();
}

[[nodiscard]] bool MissionOver() {
    const auto* hud = kage::HudMenuManager::instance.get();
    return hud && hud->gameOverMenu && hud->gameOverMenu->activeInHierarchy();
}

// What the game's allocations hold now (the main heap and its large blocks).
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

// The resident size once the allocator has handed back the free pages it keeps from the
// busiest wave so far, so that a high-water mark is not taken for growth.
double ResidentMegabytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Soak {
    int bestWave = 0, kills = 0, restarts = 0, errorLines = 0;
    std::vector<std::string> firstErrors;
    double memoryAtTen = 0, memoryAtEnd = 0, heapAtTen = 0, heapAtEnd = 0;
    std::vector<double> logic, rendered;
    bool staged = false;  // wave 30 was staged, not reached
    int frames = 0;       // of the soak itself
};

void CountErrors(Soak& soak) {
    for (const kage::LogLine& line : kage::Debug::Recent(kage::Debug::kRingSize)) {
        if (line.level != kage::LogLevel::Error) continue;
        ++soak.errorLines;
        if (soak.firstErrors.size() < 5) soak.firstErrors.push_back(line.text);
    }
    kage::Debug::ClearRecent();
}

void Picture(const char* folder, int wave) {
    SDL_Surface* frame = kage::WorldRenderer::Capture();
    const auto file = std::filesystem::path(folder) / ("defend_wave_" + std::to_string(wave) + ".png");
    if (!frame || !kage::PngFile::Write(frame, file)) std::printf("soak: cannot draw %s\n", file.c_str());
}

using Clock = std::chrono::steady_clock;

// One frame; while wave 30 is fought its time is kept, and one a second is drawn too.
void Frame(Soak& soak, int frame) {
    const auto* waves = kage::DefendBaseManager::instance.get();
    const bool measured = waves && waves->waveCounter == kMeasuredWave;
    const auto start = Clock::now();
    kage::Runtime::Tick(kFrame);
    const auto ticked = Clock::now();
    if (measured) soak.logic.push_back(std::chrono::duration<double>(ticked - start).count());
    if (measured && frame % 60 == 0 && soak.rendered.size() < kRenderedSamples &&
        kage::WorldRenderer::Draw()) {
        soak.rendered.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

// When the archer fell before wave 30, a wave of wave 30's number and size is staged on a
// fresh base and its first 150 s (or until the base falls) measured instead.
void StageWave30(Soak& soak) {
    OpenBase();
    kage::DefendBaseManager* waves = kage::DefendBaseManager::instance.get();
    if (!waves) return;
    waves->waveCounter = kMeasuredWave;
    waves->enemiesInWaveOne = kWave30Size;
    Play();
    for (int frame = 0; frame < kStagedFrames && !MissionOver(); ++frame) {
        Archer(FindHero());
        Frame(soak, frame);
    }
    soak.staged = true;
}

Soak Run() {
    Soak soak;
    kage::Runtime::Reset();
    kage::PlayerPrefs::Use(std::make_unique<kage::platform::MemoryKeyValueStore>());
    kage::Application::SetReachabilityProvider(std::make_shared<kage::platform::FixedReachability>(
        kage::platform::NetworkReachability::ReachableViaLocalAreaNetwork));
    kage::Random::InitState(kSeed);
    kage::Debug::SetConsoleEnabled(false);
    kage::content::RegisterContent();
    kage::PlayerPrefsManager::SetMode(kage::PlayMode::DefendTheBase);
    StartMission();
    const char* minutes = std::getenv("KAGE_SOAK_MINUTES");
    const int frames = minutes ? std::atoi(minutes) * 3600 : kHourFrames;
    soak.frames = frames;
    int lastReported = 0;  // the last tenth wave said
    const char* pictures = std::getenv("KAGE_SOAK_PICTURES");
    int waveSeen = 0, waveBegan = 0;
    for (int frame = 0; frame < frames; ++frame) {
        if (MissionOver()) {
            const auto* waves = kage::DefendBaseManager::instance.get();
            std::printf("soak: the base fell at wave %d after %d kills, %.0f s into the soak\n",
                        waves ? waves->waveCounter : 0, waves ? waves->enemiesKilledCounter : 0, frame / 60.0);
            ++soak.restarts;
            lastReported = 0;
            StartMission();
        }
        if (const auto* waves = kage::DefendBaseManager::instance.get()) {
            soak.bestWave = std::max(soak.bestWave, waves->waveCounter);
            soak.kills = std::max(soak.kills, waves->enemiesKilledCounter);
        }
        if (const auto* waves = kage::DefendBaseManager::instance.get(); waves && waves->waveCounter != waveSeen)
            waveSeen = waves->waveCounter, waveBegan = frame;
        if (pictures && soak.restarts == 0 && (waveSeen == 1 || waveSeen == 10) && frame == waveBegan + kPictureDelay)
            Picture(pictures, waveSeen);
        Archer(FindHero());
        Frame(soak, frame);
        if (frame % 60 == 0) CountErrors(soak);
        if (frame == kTenMinuteFrames) {
            soak.memoryAtTen = ResidentMegabytes();
            soak.heapAtTen = HeapMegabytes();
        }
        if (const auto* waves = kage::DefendBaseManager::instance.get();
            waves && waves->waveCounter % 10 == 0 && waves->waveCounter > lastReported) {
            lastReported = waves->waveCounter;
            std::printf("soak: wave %d begins %.0f s into the soak\n", lastReported, frame / 60.0);
        }
    }
    CountErrors(soak);
    soak.memoryAtEnd = ResidentMegabytes();
    soak.heapAtEnd = HeapMegabytes();
    if (soak.logic.empty()) StageWave30(soak);
    CountErrors(soak);
    kage::Runtime::Reset();
    return soak;
}

}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Soak soak = Run();
    std::printf("soak: %d min of game time, best wave %d, most kills in one mission %d, restarts %d\n",
                soak.frames / 3600, soak.bestWave, soak.kills, soak.restarts);
    std::printf("soak: error lines %d\n", soak.errorLines);
    for (const std::string& e : soak.firstErrors) std::printf("soak:   %s\n", e.c_str());
    if (soak.memoryAtTen > 0) {
        std::printf("soak: memory %.1f MB after ten minutes, %.1f MB at the end (%+.1f %%)\n", soak.memoryAtTen,
                    soak.memoryAtEnd, 100.0 * (soak.memoryAtEnd - soak.memoryAtTen) / soak.memoryAtTen);
        std::printf("soak: heap in use %.1f MB after ten minutes, %.1f MB at the end (%+.1f %%)\n", soak.heapAtTen,
                    soak.heapAtEnd, 100.0 * (soak.heapAtEnd - soak.heapAtTen) / soak.heapAtTen);
    }
    std::printf("soak: wave 30 %s, %zu frames timed\n", soak.staged ? "staged on a fresh base (46 intruders)" : "reached in play",
                soak.logic.size());
    kage::bench::PrintBudgetRatio("wave30_frame_vs_budget", soak.logic, kFrameBudget);
    kage::bench::PrintBudgetRatio("wave30_rendered_frame_vs_budget", soak.rendered, kFrameBudget);
    kage::WorldRenderer::Shutdown();
    return 0;
}
