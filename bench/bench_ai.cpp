// One logic frame of a fight of 60 AI fighters: 30 enemies of every template against 30
// companions round a hero stand-in on a walled ground with a navigation mesh. Every fighter
// senses (rays), plans, walks its agent, swings or shoots and animates; nothing is drawn.
// Health is set out of reach so the fight goes on while it is timed. Reported against a 60
// fps frame budget.
#include <benchmark/benchmark.h>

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

void BM_Fight60(benchmark::State& state) {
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
    for (int f = 0; f < kWarmUpFrames; ++f) kage::Runtime::Tick(kFrame);
    for (auto _ : state) kage::Runtime::Tick(kFrame);
    // How many were in a fight (chasing, attacking or reeling) when timing ended.
    int fighting = 0;
    for (kage::AIController* ai : kage::FindObjectsOfType<kage::AIController>()) {
        const kage::AIState s = ai->state();
        fighting += s == kage::AIState::Chase || s == kage::AIState::Attack || s == kage::AIState::Hit;
    }
    state.counters["fighting"] = fighting;
    kage::Runtime::Reset();
}
BENCHMARK(BM_Fight60)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return kage::bench::RunWithRatios(
        argc, argv, {{"ai60_frame_vs_budget", "BM_Fight60/repeats:9_median", "", kFrameBudget}});
}
