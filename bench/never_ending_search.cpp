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

// Only edges the reader can express: a two-digit source can only reach a two-digit target.
TEdge randomEdge(std::mt19937& random)
{
    const int source = std::uniform_int_distribution<int>(1, 11)(random);
    const int target = source >= 10 ? std::uniform_int_distribution<int>(10, 12)(random)
                                    : std::uniform_int_distribution<int>(1, 12)(random);
    const bool small = std::bernoulli_distribution(0.7)(random);
    const int weight = small ? std::uniform_int_distribution<int>(-9, 9)(random)
                             : std::uniform_int_distribution<int>(-99, 99)(random);
    return {source, target, weight};
}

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

    TEdgeTable best{};
    std::uint64_t bestCost = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        TEdgeTable current{};
        for (int k = std::uniform_int_distribution<int>(3, 25)(random); k-- > 0;)
            current[std::uniform_int_distribution<int>(0, 24)(random)] = randomEdge(random);
        std::uint64_t currentCost = cost(current);
        for (int step = 0; step < 5'000 && std::chrono::steady_clock::now() < deadline; ++step) {
            TEdgeTable next = current;
            for (int changes = std::uniform_int_distribution<int>(1, 3)(random); changes-- > 0;) {
                auto& slot = next[std::uniform_int_distribution<int>(0, 24)(random)];
                slot = std::bernoulli_distribution(0.1)(random) ? TEdge{} : randomEdge(random);
            }
            const std::uint64_t nextCost = cost(next);
            if (nextCost > 0 && nextCost >= currentCost) {
                current = next;
                currentCost = nextCost;
            }
        }
        if (currentCost > bestCost) {
            best = current;
            bestCost = currentCost;
            std::cerr << "decided after " << bestCost << " passes and round nodes\n";
        }
    }

    std::cout << "cost: " << bestCost << "\n";
    for (const TEdge& edge : best)
        std::cout << '"' << lineOf(edge) << "\", ";
    std::cout << "\n" << route::WalkTrace(best).verdict().summary << "\n";
}
