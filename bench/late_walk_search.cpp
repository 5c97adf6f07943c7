// Looks for an edge list whose walk reaches node 12 as late as possible: random lists,
// improved one mutated line at a time, keeping any change that arrives no earlier.
//
//   late_walk_search [seconds] [seed]

#include "plain_walk.h"
#include "route/route.h"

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
                             : std::uniform_int_distribution<int>(-9, 99)(random);
    return {source, target, weight};
}

std::vector<std::string> linesOf(const TEdgeTable& edges)
{
    std::vector<std::string> lines;
    for (const TEdge& e : edges) {
        if (e.Source == 0) {
            lines.emplace_back();
            continue;
        }
        lines.push_back(std::to_string(e.Source) + "," + std::to_string(e.Target) + "=" +
                        std::to_string(e.Weight) + ";");
    }
    return lines;
}

std::uint64_t passesToArrive(const TEdgeTable& edges)
{
    try {
        route::WalkRoute(edges);
    } catch (const route::RouteError&) {
        return 0;
    }
    const auto plain = route::testing::WalkRoutePlain(edges, 100'000'000);
    return plain ? plain->passes : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    std::mt19937 random(argc > 2 ? std::atoi(argv[2]) : 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);

    TEdgeTable best{};
    std::uint64_t bestPasses = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        TEdgeTable current{};
        for (int k = std::uniform_int_distribution<int>(3, 25)(random); k-- > 0;)
            current[std::uniform_int_distribution<int>(0, 24)(random)] = randomEdge(random);
        std::uint64_t currentPasses = passesToArrive(current);
        for (int step = 0; step < 20'000 && std::chrono::steady_clock::now() < deadline; ++step) {
            TEdgeTable next = current;
            for (int changes = std::uniform_int_distribution<int>(1, 3)(random); changes-- > 0;) {
                auto& slot = next[std::uniform_int_distribution<int>(0, 24)(random)];
                slot = std::bernoulli_distribution(0.1)(random) ? TEdge{} : randomEdge(random);
            }
            const std::uint64_t passes = passesToArrive(next);
            if (passes > 0 && passes >= currentPasses) {
                current = next;
                currentPasses = passes;
            }
        }
        if (currentPasses > bestPasses) {
            best = current;
            bestPasses = currentPasses;
            std::cerr << "arrives after " << bestPasses << " passes\n";
        }
    }

    const auto lines = linesOf(best);
    if (route::ReadEdgeList(lines) != best)
        std::cerr << "warning: the lines do not read back as the table\n";
    std::cout << "passes: " << bestPasses << "\n";
    for (const auto& line : lines)
        std::cout << line << "\n";
}
