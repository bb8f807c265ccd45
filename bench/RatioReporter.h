#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Console output plus, at the end, each benchmark's time as a ratio of a
// baseline benchmark from the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // pairs: {measured, baseline}
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration)
                times_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto &[measured, baseline] : pairs_) {
            if (!times_.count(measured) || !times_.count(baseline))
                continue;
            std::printf("ratio %s / %s = %.2f\n", measured.c_str(), baseline.c_str(),
                        times_[measured] / times_[baseline]);
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::map<std::string, double> times_;
};
