// Speed of the route computation. The walk's cases are run twice where they arrive:
// by WalkRoute, and by the plain pass-by-pass loop that knows no shortcuts and cannot
// tell a walk that never arrives (the floor that WalkRoute's own bookkeeping is
// measured against).

#include "plain_walk.h"
#include "route/route.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

Lines chain12()
{
    Lines lines;
    for (int node = 1; node < 12; ++node)
        lines.push_back(std::to_string(node) + "," + std::to_string(node + 1) + "=1;");
    return lines;
}

// Climbs by one per round of nine passes: about 90 000 passes.
Lines nineNodeClimb()
{
    Lines lines;
    for (int node = 1; node < 9; ++node)
        lines.push_back(std::to_string(node) + "," + std::to_string(node + 1) + "=0;");
    lines.push_back("9,1=1;");
    lines.push_back("9,12=0;");
    return lines;
}

// The latest arrival that late_walk_search found (seed 1, 150 s): 70 161 passes.
const Lines latestFound = {"",         "10,12=83;", "10,10=-9;", "7,2=-8;",   "11,10=67;",
                           "4,1=7;",   "5,4=6;",    "4,7=1;",    "11,11=-6;", "4,11=0;",
                           "9,8=-7;",  "5,4=-3;",   "1,9=3;",    "8,7=2;",    "5,7=9;",
                           "5,7=8;",   "10,12=33;", "10,10=8;",  "2,5=2;",    "1,1=-4;",
                           "11,11=3;", "4,1=9;",    "1,12=1;",   "11,11=2;",  "11,10=2;"};

struct Case
{
    const char* name;
    Lines lines;
    bool arrives;
};

std::vector<Case> cases()
{
    return {
        {"Chain12", chain12(), true},
        {"Bouncing", {"2,1=10;", "1,2=5;", "2,12=1;"}, true},
        {"NineNodeClimb", nineNodeClimb(), true},
        {"LatestFound", latestFound, true},
        {"NegativeCycle", {"1,2=-1", "2,1=-1", "2,12=5;"}, false},
        {"ZeroCycle", {"1,2=0;", "2,1=0;", "2,12=5;"}, false},
        {"StuckSelfLoop", {"1,2=5;", "2,2=3;", "3,12=1;"}, false},
    };
}

void readEdgeList(benchmark::State& state)
{
    const Lines lines(25, "10,11=15;");
    for (auto _ : state)
        benchmark::DoNotOptimize(route::ReadEdgeList(lines));
}

// The explanation of every line, as the edge list box asks for it, against reading the
// same 25 lines as Execute does.
void accountForLines(benchmark::State& state)
{
    const Lines lines(25, "10,11=15;");
    for (auto _ : state) {
        for (std::size_t k = 0; k < lines.size(); ++k)
            benchmark::DoNotOptimize(route::AccountForLine(lines, k));
    }
}

// The pass table's trace: every pass worked out once, a state kept every 1024.
void walkTrace(benchmark::State& state, const route::TEdgeTable& edges)
{
    std::uint64_t passes = 0;
    for (auto _ : state) {
        const route::WalkTrace trace(edges);
        passes = trace.passCount();
        benchmark::DoNotOptimize(trace);
    }
    state.counters["passes"] = static_cast<double>(passes);
}

// One row of the table, from the nearest state kept.
void tracePass(benchmark::State& state, const route::TEdgeTable& edges)
{
    const route::WalkTrace trace(edges);
    std::uint64_t number = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(trace.pass(number));
        number = number % trace.passCount() + 1023; // a different checkpoint each time
        number = number > trace.passCount() ? 1 : number;
    }
}

// What Execute adds for the picture: every move of an arriving walk counted.
void countWalkUse(benchmark::State& state, const route::TEdgeTable& edges)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(route::CountWalkUse(edges));
}

// The route in words for the picture's legend, repeats folded, from the counted moves.
void routeText(benchmark::State& state, const route::TEdgeTable& edges)
{
    const route::WalkUse use = route::CountWalkUse(edges);
    for (auto _ : state)
        benchmark::DoNotOptimize(route::RouteText(use.route, 120));
    state.counters["moves"] = static_cast<double>(use.route.size() - 1);
}

void walkRoute(benchmark::State& state, const route::TEdgeTable& edges)
{
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(route::WalkRoute(edges));
        } catch (const route::RouteError& error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
}

void plainWalk(benchmark::State& state, const route::TEdgeTable& edges)
{
    std::uint64_t passes = 0;
    for (auto _ : state) {
        const auto walk = route::testing::WalkRoutePlain(edges, 100'000'000);
        passes = walk->passes;
        benchmark::DoNotOptimize(walk);
    }
    state.counters["passes"] = static_cast<double>(passes);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("ReadEdgeList/25FullLines", readEdgeList);
    benchmark::RegisterBenchmark("AccountForLine/25FullLines", accountForLines);
    const route::TEdgeTable climb = route::testing::ElevenNodeClimb();
    benchmark::RegisterBenchmark("WalkTrace/ElevenNodeClimb", walkTrace, climb)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PlainWalk/ElevenNodeClimb", plainWalk, climb)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WalkTrace/OnePassOfElevenNodeClimb", tracePass, climb)
        ->Unit(benchmark::kMicrosecond);
    for (const Case& c : cases()) {
        const auto edges = route::ReadEdgeList(c.lines);
        benchmark::RegisterBenchmark((std::string("WalkRoute/") + c.name).c_str(), walkRoute, edges)
            ->Unit(benchmark::kMicrosecond);
        if (c.arrives) {
            benchmark::RegisterBenchmark((std::string("PlainWalk/") + c.name).c_str(), plainWalk,
                                         edges)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark((std::string("CountWalkUse/") + c.name).c_str(),
                                         countWalkUse, edges)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark((std::string("RouteText/") + c.name).c_str(), routeText,
                                         edges)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
