#pragma once

// Prints each benchmark beside its floor: a benchmark named "X/Floor" is the
// floor of every benchmark named "X/<something else>".

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                Times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-40s %12s %12s %8s\n", "benchmark", "time", "floor", "ratio");
        for (const auto &[name, time] : Times) {
            const auto slash = name.find('/');
            if (slash == std::string::npos || name.substr(slash + 1) == "Floor")
                continue;
            const auto floor = Times.find(name.substr(0, slash) + "/Floor");
            if (floor != Times.end())
                std::printf("%-40s %12.1f %12.1f %8.2f\n", name.c_str(), time, floor->second, time / floor->second);
        }
    }

private:
    std::map<std::string, double> Times;
};
