#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <thread>

namespace kage::bench {
namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration) {
                perIteration_[run.benchmark_name()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    [[nodiscard]] const std::map<std::string, double>& Times() const { return perIteration_; }

private:
    std::map<std::string, double> perIteration_;
};

}  // namespace

int RunWithRatios(int argc, char** argv, const std::vector<Comparison>& comparisons) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    int missing = 0;
    for (const Comparison& c : comparisons) {
        auto ours = reporter.Times().find(c.ours);
        auto ref = reporter.Times().find(c.reference);
        if (ours == reporter.Times().end() || ref == reporter.Times().end() || ref->second <= 0) {
            std::printf("ratio %s missing\n", c.name.c_str());
            ++missing;
            continue;
        }
        std::printf("ratio %s %.4g\n", c.name.c_str(), ours->second / ref->second);
    }
    return missing == 0 ? 0 : 1;
}

void PrintBudgetRatio(const std::string& name, std::vector<double> samples, double budgetSeconds) {
    if (samples.empty()) {
        std::printf("ratio %s missing\n", name.c_str());
        return;
    }
    auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    std::printf("ratio %s %.4g (%u cores)\n", name.c_str(), *middle / budgetSeconds,
                std::thread::hardware_concurrency());
}

}  // namespace kage::bench
