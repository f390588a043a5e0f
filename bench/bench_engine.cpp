// One frame of a scene with 10,000 behaviours doing trivial work in Update, against a bare
// loop making the same 10,000 virtual calls on the same objects: the ratio is what the frame
// costs on top of the calls themselves.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

constexpr int kBehaviours = 10000;

class Spinner : public kage::Behaviour {
public:
    void Update() override { angle += 1.5f; }
    float angle = 0;
};

std::vector<kage::Behaviour*> MakeScene() {
    kage::Runtime::Reset();
    std::vector<kage::Behaviour*> spinners;
    for (int i = 0; i < kBehaviours; ++i) {
        spinners.push_back(&kage::GameObject::Create("spinner").AddComponent<Spinner>());
    }
    kage::Runtime::Tick(1.0f / 60.0f);  // Start runs on the first frame
    return spinners;
}

void BM_EngineFrame(benchmark::State& state) {
    MakeScene();
    for (auto _ : state) kage::Runtime::Tick(1.0f / 60.0f);
    kage::Runtime::Reset();
}
BENCHMARK(BM_EngineFrame);

void BM_BareLoop(benchmark::State& state) {
    std::vector<kage::Behaviour*> spinners = MakeScene();
    for (auto _ : state) {
        for (kage::Behaviour* b : spinners) b->Update();
        benchmark::ClobberMemory();
    }
    kage::Runtime::Reset();
}
BENCHMARK(BM_BareLoop);

}  // namespace

int main(int argc, char** argv) {
    return kage::bench::RunWithRatios(argc, argv, {{"engine_frame_vs_bare_loop", "BM_EngineFrame", "BM_BareLoop"}});
}
