#include "ScaleWords.h"
#include "TernaryRegister.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AddScaleWords15Digits(benchmark::State &state)
{
    const std::string digits = "205891132094648";
    for (auto _ : state)
        benchmark::DoNotOptimize(AddScaleWords(digits));
}
BENCHMARK(BM_AddScaleWords15Digits);

void BM_AdvanceAndRecomputeTotal(benchmark::State &state)
{
    PlainColourCells cells;
    TernaryRegister ternary(cells);
    Position position = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ternary.Advance(position));
        benchmark::DoNotOptimize(ternary.RecomputeTotal());
        position = (position + 1) % PositionCount;
    }
}
BENCHMARK(BM_AdvanceAndRecomputeTotal);

} // namespace
