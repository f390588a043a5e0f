// A fight of 60 AI fighters: 30 enemies of every template against 30 companions round a hero
// stand-in on a walled ground with a navigation mesh. Every fighter senses (rays), plans,
// walks its agent, swings or shoots and animates; nothing is drawn. Health is set out of reach
// in both benchmarks, so all sixty keep fighting for as long as they are timed: a fight that
// played out would get cheaper as fighters fell and flatter the numbers.
//
// - BM_Fight60: one logic frame once everyone has closed in, against a 60 fps frame budget.
// - BM_FightMinute: a minute of game time (3600 frames of 1/60 s, as the headless driver runs
//   them) from the moment the fighters are placed, reported as game seconds over wall seconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>
#include <vector>

#include "bench/RatioReporter.h"
#include "content/templates/FighterTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "packages/character/AIController.h"
#include "packages/character/HealthController.h"
#include "packages/character/HitBox.h"

namespace {

constexpr int kPerSide = 30;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameBudget = 1.0 / 60.0;
constexpr int kEndless = 1'000'000'000;  // hit points no fight of the benchmark uses up
constexpr int kWarmUpFrames = 120;       // long enough that everyone has closed in
constexpr int kMinuteFrames = 3600;
constexpr double kMinute = kMinuteFrames / 60.0;

void Box(kage::GameObject& level, kage::Vector3 center, kage::Vector3 size) {
    kage::GameObject& o = level.CreateChild("box");
    o.transform().localPosition = center;
    o.AddComponent<kage::BoxCollider>().size = size;
}

void Arena() {
    kage::GameObject& level = kage::GameObject::Create("level");
    level.SetActive(false);
    Box(level, {0, -0.5f, 0}, {60, 1, 60});
    for (int i = 0; i < 6; ++i) Box(level, {-15.0f + 6 * i, 1, i % 2 ? 6.0f : -6.0f}, {3, 2, 0.4f});
    level.AddComponent<kage::NavMeshSurface>();
    level.SetActive(true);
}

void Hero() {
    kage::GameObject& hero = kage::GameObject::Create("hero");
    hero.tag = "Player";
    hero.layer = kage::LayerMask::NameToLayer("Player");
    hero.AddComponent<kage::CapsuleCollider>().center = {0, 1, 0};
    hero.AddComponent<kage::HitBox>();
    auto& health = hero.AddComponent<kage::HealthController>();
    health.maxHealth = health.currentHealth = kEndless;
}

void Spawn(std::string_view templateName, kage::Vector3 at) {
    kage::GameObject* o = kage::Instantiate(templateName, at);
    auto& health = *o->GetComponent<kage::HealthController>();
    health.maxHealth = health.currentHealth = kEndless;
}

// A fresh engine with the arena, the hero and the sixty fighters in their starting rows.
void PlaceFighters() {
    kage::Runtime::Reset();
    kage::content::RegisterFighterTemplates();
    Arena();
    Hero();
    const std::vector<std::string_view> enemies = {
        kage::content::kBanditSwordTemplate, kage::content::kBanditAxeTemplate,
        kage::content::kBanditClubTemplate,  kage::content::kBanditBowTemplate,
        kage::content::kGiantTemplate,       kage::content::kRunnerTemplate,
        kage::content::kZombieTemplate};
    for (int i = 0; i < kPerSide; ++i) {
        const float x = -21.0f + 1.5f * static_cast<float>(i % 29);
        Spawn(enemies[static_cast<size_t>(i) % enemies.size()], {x, 0, i < 15 ? 12.0f : -12.0f});
        Spawn(kage::content::kCompanionTemplate, {x, 0, i < 15 ? 3.0f : -3.0f});
    }
}

// How many are in a fight (chasing, attacking or reeling) now.
int Fighting() {
    int fighting = 0;
    for (kage::AIController* ai : kage::FindObjectsOfType<kage::AIController>()) {
        const kage::AIState s = ai->state();
        fighting += s == kage::AIState::Chase || s == kage::AIState::Attack || s == kage::AIState::Hit;
    }
    return fighting;
}

void BM_Fight60(benchmark::State& state) {
    PlaceFighters();
    for (int f = 0; f < kWarmUpFrames; ++f) kage::Runtime::Tick(kFrame);
    for (auto _ : state) kage::Runtime::Tick(kFrame);
    state.counters["fighting"] = Fighting();
    kage::Runtime::Reset();
}
BENCHMARK(BM_Fight60)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_FightMinute(benchmark::State& state) {
    int fighting = 0;
    for (auto _ : state) {
        PlaceFighters();  // not timed: the minute starts with the fighters in place
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < kMinuteFrames; ++f) kage::Runtime::Tick(kFrame);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(wall.count());
        fighting = Fighting();
        kage::Runtime::Reset();
    }
    state.counters["fighting"] = fighting;
}
BENCHMARK(BM_FightMinute)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    using kage::bench::Comparison;
    return kage::bench::RunWithRatios(
        argc, argv,
        {{"ai60_frame_vs_budget", "BM_Fight60/repeats:9_median", "", kFrameBudget},
         {.name = "game_time_vs_wall_time",
          .ours = "BM_FightMinute/iterations:1/repeats:3/manual_time_median",
          .reference = "",
          .budgetSeconds = kMinute,
          .budgetOverTime = true}});
}
