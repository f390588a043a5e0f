/*
 * Collects benchmark times while Google Benchmark runs and prints ratios from them afterwards.
 * RunWithRatios hands the library a RatioReporter, whose ReportRuns fills a map from benchmark
 * name to time, and looks up each comparison there once the runs are over. PrintBudgetRatio and
 * PrintRatio use no reporter and work on numbers the caller has measured.
 */
#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <thread>

namespace kage::bench {
namespace {

// Colour codes only on a terminal: a file or a pipe gets plain text.
benchmark::ConsoleReporter::OutputOptions Options() {
    const bool terminal = isatty(fileno(stdout)) != 0;
    return terminal ? benchmark::ConsoleReporter::OO_ColorTabular
                    : benchmark::ConsoleReporter::OO_Tabular;
}

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(Options()) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Aggregates other than the median are skipped. Plain repetitions share one name, so
            // the last one reported stays in the map.
            if (run.iterations > 0 && (run.run_type == Run::RT_Iteration || median)) {
                // The multiplier is the number of time units in a second, so the map holds
                // seconds: 8 ms / 1000 = 0.008.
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
    std::printf("cores %u\n", std::thread::hardware_concurrency());
    for (const Comparison& c : comparisons) {
        auto ours = reporter.Times().find(c.ours);
        auto ref = reporter.Times().find(c.reference);
        // Without a recorded reference the budget steps in. It defaults to 0, so a comparison with
        // neither is printed as missing.
        double reference = ref != reporter.Times().end() ? ref->second : c.budgetSeconds;
        if (ours == reporter.Times().end() || reference <= 0) {
            std::printf("ratio %s missing\n", c.name.c_str());
            ++missing;
            continue;
        }
        // A frame of 0.008 s against a reference of 0.016 s gives 0.5; with budgetOverTime, a
        // budget of 60 s done in 30 s gives 2.
        const double ratio = c.budgetOverTime ? reference / ours->second : ours->second / reference;
        std::printf("ratio %s %.4g\n", c.name.c_str(), ratio);
    }
    return missing == 0 ? 0 : 1;
}

void PrintBudgetRatio(const std::string& name, std::vector<double> samples, double budgetSeconds) {
    if (samples.empty()) {
        std::printf("ratio %s missing\n", name.c_str());
        return;
    }
    auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    // Puts only the middle element in its sorted place, which is enough here. For an even count
    // that is the upper middle: the third smallest of four. samples is a copy, so the caller's
    // order is kept.
    std::nth_element(samples.begin(), middle, samples.end());
    PrintRatio(name, *middle, budgetSeconds);
}

void PrintRatio(const std::string& name, double ours, double reference) {
    if (reference <= 0) {
        std::printf("ratio %s missing\n", name.c_str());
        return;
    }
    std::printf("ratio %s %.4g (%u cores)\n", name.c_str(), ours / reference,
                std::thread::hardware_concurrency());
}

}  // namespace kage::bench
