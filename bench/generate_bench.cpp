// A set of 1,000 exercises without their printed pages: drawing graphs until one has a
// single right answer, for each difficulty, with and without the walk that must arrive
// dearer (the rarest kind to draw).

#include "route/route.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr std::size_t SetSize = 1000;

void ThousandVariants(benchmark::State& state)
{
    const route::VariantOptions options{static_cast<route::Difficulty>(state.range(0)),
                                        state.range(1) != 0, state.range(2) != 0};
    std::uint64_t setSeed = 1;
    for (auto _ : state) {
        for (const std::uint64_t seed : route::VariantSeeds(setSeed++, SetSize))
            benchmark::DoNotOptimize(route::GenerateVariant(seed, options).lines);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * SetSize));
}
// Arguments: difficulty (0 easy, 1 medium, 2 hard), --negative, --walk-differs.
BENCHMARK(ThousandVariants)
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
