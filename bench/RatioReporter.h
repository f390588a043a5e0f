#pragma once
// Runs the registered benchmarks, then prints one "ratio NAME VALUE" line per comparison:
// VALUE is the mean time per iteration of `ours` divided by that of `reference`, both from
// this same run. A comparison without a reference divides by `budgetSeconds` instead (a
// frame budget); with `budgetOverTime` it is the budget over the time instead (game seconds
// over the wall seconds they took). A benchmark run with repetitions is also known by its median,
// "NAME/repeats:N_median". The machine's core count is printed before the ratios.
#include <string>
#include <vector>

namespace kage::bench {

struct Comparison {
    std::string name;
    std::string ours;
    std::string reference;
    double budgetSeconds = 0;
    bool budgetOverTime = false;
};

int RunWithRatios(int argc, char** argv, const std::vector<Comparison>& comparisons);

// Prints "ratio NAME VALUE (N cores)": VALUE is the median of `samples` (seconds) over
// `budgetSeconds`, N the machine's core count; "ratio NAME missing" without samples.
void PrintBudgetRatio(const std::string& name, std::vector<double> samples, double budgetSeconds);

// Prints "ratio NAME VALUE (N cores)" for one measured pair: VALUE is `ours` over `reference`
// (game seconds over wall seconds, megabytes over a budget); "ratio NAME missing" when the
// reference is not above 0.
void PrintRatio(const std::string& name, double ours, double reference);

}  // namespace kage::bench
