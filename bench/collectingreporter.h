#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// Prints as the console reporter does and keeps each run's real time per iteration, in seconds,
// by its full name ("BM_PageRead", "BM_AddByEnter/1000/repeats:5/real_time_median"): the last run
// of a name, and the best of its repetitions.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    std::map<std::string, double> bestSeconds;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.iterations > 0) {
                const double t = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                seconds[run.benchmark_name()] = t;
                const auto [best, added] = bestSeconds.try_emplace(run.benchmark_name(), t);
                if (!added && t < best->second)
                    best->second = t;
            }
    }
};
