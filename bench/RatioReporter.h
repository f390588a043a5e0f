#pragma once
// Runs the registered benchmarks, then prints one "ratio NAME VALUE" line per comparison:
// VALUE is the mean time per iteration of `ours` divided by that of `reference`, both from
// this same run.
#include <string>
#include <vector>

namespace kage::bench {

struct Comparison {
    std::string name;
    std::string ours;
    std::string reference;
};

int RunWithRatios(int argc, char** argv, const std::vector<Comparison>& comparisons);

// Prints "ratio NAME VALUE (N cores)": VALUE is the median of `samples` (seconds) over
// `budgetSeconds`, N the machine's core count; "ratio NAME missing" without samples.
void PrintBudgetRatio(const std::string& name, std::vector<double> samples, double budgetSeconds);

}  // namespace kage::bench
