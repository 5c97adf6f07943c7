// Looks for edge lists whose walk never reaches node 12 and takes the longest to say so:
// random lists, improved one mutated line at a time, keeping any change that makes the
// walk's own trace no shorter. A trace's passes are what a pass-by-pass decision pays
// for, and the round it ends on is what the sentence has to write out.
//
//   never_ending_search [seconds] [seed] [--unreachable-too | --timed]
//
// With --timed the measure is WalkRoute's own time instead (the quickest of three runs, in
// nanoseconds): the lists slowest for the decision as it is.

#include "route/route.h"
#include "worst_list_search.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using route::TEdge;
using route::TEdgeTable;

std::string lineOf(const TEdge& e)
{
    if (e.Source == 0)
        return {};
    return std::to_string(e.Source) + "," + std::to_string(e.Target) + "=" +
           std::to_string(e.Weight) + ";";
}

// The trace's passes plus the round's length, or 0 where the walk arrives or stops. A
// list with no way to node 12 at all counts only with `unreachableToo`: its answer needs no
// walk.
bool unreachableToo = false;
bool timed = false;

std::uint64_t walkNanoseconds(const TEdgeTable& edges)
{
    std::uint64_t quickest = UINT64_MAX;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        try {
            route::WalkRoute(edges);
        } catch (const route::RouteError&) {
        }
        quickest = std::min<std::uint64_t>(
            quickest,
            static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                           std::chrono::steady_clock::now() - start)
                                           .count()));
    }
    return quickest;
}

std::uint64_t cost(const TEdgeTable& edges)
{
    const route::WalkTrace trace(edges);
    const route::WalkVerdict& verdict = trace.verdict();
    if (verdict.kind != route::WalkVerdict::Kind::NeverEnds ||
        (!verdict.goalReachable && !unreachableToo))
        return 0;
    if (timed)
        return walkNanoseconds(edges);
    return trace.passCount() + verdict.cycle.size();
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    std::mt19937 random(argc > 2 ? std::atoi(argv[2]) : 1);
    unreachableToo = argc > 3 && std::string(argv[3]) == "--unreachable-too";
    timed = argc > 3 && std::string(argv[3]) == "--timed";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);

    const bench::WorstList best =
        bench::ClimbToWorst(deadline, random, -99, 5'000, cost, [](const bench::WorstList& found) {
            std::cerr << "decided after " << found.score << " passes and round nodes\n";
        });

    std::cout << "cost: " << best.score << "\n";
    for (const TEdge& edge : best.edges)
        std::cout << '"' << lineOf(edge) << "\", ";
    std::cout << "\n" << route::WalkTrace(best.edges).verdict().summary << "\n";
}
