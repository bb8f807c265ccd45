#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Whether a run ended in SkipWithError: Google Benchmark 1.7 (Debian 12)
// says so in `error_occurred`, 1.8 and later (Debian 13) in `skipped`.
template <class Run>
auto RunFailed(const Run &r, int) -> decltype(r.skipped, bool())
{
    using Skipped = std::remove_cvref_t<decltype(r.skipped)>;
    return r.skipped == Skipped::SkippedWithError;
}
template <class Run>
bool RunFailed(const Run &r, long)
{
    return r.error_occurred;
}

// A figure to report beside a baseline from the same run, and the goals it
// is held to: at most `maxRatio` times the baseline and at most `maxMs`
// milliseconds (0: no such goal).
struct RatioGoal {
    std::string measured;
    std::string baseline;
    double maxRatio = 0;
    double maxMs = 0;
};

// Console output plus, at the end, each figure's minimum, median and maximum
// over the repetitions (--benchmark_repetitions), in milliseconds, its
// median as a ratio of its baseline's median, and its goals met or missed.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<RatioGoal> goals) : goals_(std::move(goals)) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            const bool failed = RunFailed(r, 0);
            failed_ = failed_ || failed;
            if (r.run_type == Run::RT_Iteration && !failed)
                times_[r.benchmark_name()].push_back(r.GetAdjustedRealTime() /
                                                     benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e3);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const RatioGoal &g : goals_) {
            if (!times_.count(g.measured) || !times_.count(g.baseline))
                continue;
            const Spread m = spread(g.measured), b = spread(g.baseline);
            const double ratio = m.median / b.median;
            std::printf("%-34s %9.3f / %9.3f / %9.3f ms = %6.2f x %-24s", g.measured.c_str(), m.min, m.median, m.max,
                        ratio, g.baseline.c_str());
            bool met = true;
            std::string goal;
            if (g.maxRatio > 0) {
                goal += "<= " + fixed(g.maxRatio) + " x";
                met = met && ratio <= g.maxRatio;
            }
            if (g.maxMs > 0) {
                goal += (goal.empty() ? "<= " : ", <= ") + fixed(g.maxMs) + " ms";
                met = met && m.median <= g.maxMs;
            }
            if (goal.empty())
                std::printf("  (no goal)\n");
            else
                std::printf("  goal %s: %s\n", goal.c_str(), met ? "met" : "MISSED");
        }
    }

    // A benchmark stopped with an error (nothing painted, a wrong result).
    bool failed() const { return failed_; }

private:
    struct Spread {
        double min = 0, median = 0, max = 0;
    };
    Spread spread(const std::string &name)
    {
        std::vector<double> t = times_[name];
        std::sort(t.begin(), t.end());
        return {t.front(), t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2, t.back()};
    }
    static std::string fixed(double v)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return text;
    }

    std::vector<RatioGoal> goals_;
    std::map<std::string, std::vector<double>> times_;
    bool failed_ = false;
};
