// Looks for an edge list whose walk reaches node 12 as late as possible: random lists,
// improved one mutated line at a time, keeping any change that arrives no earlier.
//
//   late_walk_search [seconds] [seed]

#include "plain_walk.h"
#include "route/route.h"
#include "worst_list_search.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using route::TEdge;
using route::TEdgeTable;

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

    const bench::WorstList best = bench::ClimbToWorst(
        deadline, random, -9, 20'000, passesToArrive, [](const bench::WorstList& found) {
            std::cerr << "arrives after " << found.score << " passes\n";
        });

    const auto lines = linesOf(best.edges);
    if (route::ReadEdgeList(lines) != best.edges)
        std::cerr << "warning: the lines do not read back as the table\n";
    std::cout << "passes: " << best.score << "\n";
    for (const auto& line : lines)
        std::cout << line << "\n";
}
