// One frame of 60 animated fighters: each a humanoid rig whose animator checks its
// transitions, samples and blends its clips and writes 17 bones. Spread over the states a
// fight shows (standing, walking, running, crouching, swinging, drawing a bow, dying),
// several of them cross-fading. Reported against a 60 fps frame budget.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Animator.h"
#include "engine/render/HumanoidController.h"
#include "engine/render/RigBuilder.h"

namespace {

constexpr int kRigs = 60;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameBudget = 1.0 / 60.0;

void Stage(kage::Animator& a, int i) {
    a.SetFloat("Speed", static_cast<float>(i % 5));
    a.SetInteger("WeaponKind", i % 7);
    switch (i % 6) {
        case 1:
            a.SetBool("Crouch", true);
            break;
        case 2:
            a.SetTrigger("Attack");
            break;
        case 3:
            a.SetBool("IsBowEquiped", true), a.SetBool("BowDraw", true);
            break;
        case 4:
            a.SetTrigger("Death");
            break;
        default:
            break;
    }
}

void BM_Animate60Rigs(benchmark::State& state) {
    kage::Runtime::Reset();
    for (int i = 0; i < kRigs; ++i) {
        kage::GameObject& fighter = kage::GameObject::Create("fighter");
        fighter.transform().localPosition = {static_cast<float>(i % 10) * 2, 0,
                                             static_cast<float>(i / 10) * 2};
        kage::RigBuilder::Build(fighter);
        auto& animator = fighter.AddComponent<kage::Animator>();
        animator.controller = kage::HumanoidController::Shared();
        Stage(animator, i);
    }
    // Staggered a little, so that some are mid-fade when timing starts.
    for (int f = 0; f < 7; ++f) kage::Runtime::Tick(kFrame);
    for (auto _ : state) kage::Runtime::Tick(kFrame);
    kage::Runtime::Reset();
}
BENCHMARK(BM_Animate60Rigs)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return kage::bench::RunWithRatios(
        argc, argv,
        {{"animate_60_rigs_vs_budget", "BM_Animate60Rigs/repeats:9_median", "", kFrameBudget}});
}
