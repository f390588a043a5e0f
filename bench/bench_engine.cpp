// One frame of a scene with 10,000 behaviours doing trivial work in Update, against a bare
// loop making the same 10,000 virtual calls.
#include <benchmark/benchmark.h>

#include <memory>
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

struct BareBase {
    virtual ~BareBase() = default;
    virtual void Update() = 0;
};
struct BareSpinner final : BareBase {
    void Update() override { angle += 1.5f; }
    float angle = 0;
};

void BM_EngineFrame(benchmark::State& state) {
    kage::Runtime::Reset();
    for (int i = 0; i < kBehaviours; ++i) kage::GameObject::Create("spinner").AddComponent<Spinner>();
    kage::Runtime::Tick(1.0f / 60.0f);  // Start runs on the first frame
    for (auto _ : state) kage::Runtime::Tick(1.0f / 60.0f);
    kage::Runtime::Reset();
}
BENCHMARK(BM_EngineFrame);

void BM_BareLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<BareBase>> objects;
    for (int i = 0; i < kBehaviours; ++i) objects.push_back(std::make_unique<BareSpinner>());
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareLoop);

}  // namespace

int main(int argc, char** argv) {
    return kage::bench::RunWithRatios(argc, argv, {{"engine_frame_vs_bare_loop", "BM_EngineFrame", "BM_BareLoop"}});
}
