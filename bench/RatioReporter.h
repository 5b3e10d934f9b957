#pragma once

// Prints each benchmark beside its floors: a benchmark named "X/Floor…" is a
// floor of every benchmark named "X/<something else>", and the row against
// "X/FloorY" is named "X/<something else> / FloorY".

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
            if (slash == std::string::npos || IsFloor(name.substr(slash + 1)))
                continue;
            const std::string group = name.substr(0, slash + 1);
            for (auto floor = Times.lower_bound(group + "Floor");
                 floor != Times.end() && IsFloorOf(floor->first, group); ++floor) {
                const std::string floorName = floor->first.substr(group.size());
                const std::string row = floorName == "Floor" ? name : name + " / " + floorName;
                std::printf("%-40s %12.1f %12.1f %8.2f\n", row.c_str(), time, floor->second, time / floor->second);
            }
        }
    }

private:
    static bool IsFloor(const std::string &name) { return name.starts_with("Floor"); }
    static bool IsFloorOf(const std::string &name, const std::string &group)
    {
        return name.starts_with(group) && IsFloor(name.substr(group.size()));
    }

    std::map<std::string, double> Times;
};
