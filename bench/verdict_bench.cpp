// How long a walk that never reaches node 12 takes to be decided, its sentence included:
// the slowest lists an adversarial search found (never_ending_search), and the spread over
// 100,000 random lists whose walks never arrive, against the goal of 0.25 ms each.
//
//   verdict_bench [random lists]
//
// Each list is timed three times and its quickest taken, so that a moment the machine
// spent elsewhere is not charged to the list.

#include "never_ending_lists.h"
#include "route/route.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double GoalMicroseconds = 250;

double microsecondsToDecide(const route::TEdgeTable& edges)
{
    double quickest = 1e18;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        try {
            route::WalkRoute(edges);
        } catch (const route::RouteError&) {
        }
        const auto end = std::chrono::steady_clock::now();
        quickest =
            std::min(quickest, std::chrono::duration<double, std::micro>(end - start).count());
    }
    return quickest;
}

// Lists as the reader can make them, over a few nodes or all twelve, with small and large
// weights: plenty of cycles, climbs, dead ends and self-loops.
route::TEdgeTable randomTable(std::mt19937& random)
{
    const int nodes = std::uniform_int_distribution<int>(2, 12)(random);
    std::uniform_int_distribution<int> node(1, nodes);
    std::discrete_distribution<int> weightKind({6, 3, 1});
    route::TEdgeTable edges{};
    for (int k = std::uniform_int_distribution<int>(1, 25)(random); k-- > 0;) {
        auto& edge = edges[std::uniform_int_distribution<int>(0, 24)(random)];
        const int target = node(random);
        const int kind = weightKind(random);
        edge = {node(random), target == nodes ? 12 : target,
                kind == 0   ? std::uniform_int_distribution<int>(-9, 9)(random)
                : kind == 1 ? std::uniform_int_distribution<int>(-9, 99)(random)
                            : std::uniform_int_distribution<int>(-99, 99)(random)};
    }
    return edges;
}

bool neverEnds(const route::TEdgeTable& edges)
{
    try {
        route::WalkRoute(edges);
        return false;
    } catch (const route::RouteError& error) {
        return std::string(error.what()).rfind("Строка ", 0) != 0;
    }
}

double percentile(const std::vector<double>& sorted, double share)
{
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * sorted.size()))];
}

} // namespace

int main(int argc, char** argv)
{
    const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100'000;

    std::printf("Walks that never reach node 12, decided with their sentence (goal %.0f us)\n",
                GoalMicroseconds);
    double slowest = 0;
    std::string slowestName;
    for (const auto& list : route::testing::NeverEndingLists()) {
        const double us = microsecondsToDecide(route::ReadEdgeList(list.lines));
        std::printf("  %-28s %9.1f us\n", list.name, us);
        if (us > slowest) {
            slowest = us;
            slowestName = list.name;
        }
    }
    std::printf("  slowest of the adversarial set: %.1f us (%s), %s the goal\n", slowest,
                slowestName.c_str(), slowest <= GoalMicroseconds ? "within" : "OVER");

    std::mt19937 random(20270103);
    std::vector<double> times;
    times.reserve(count);
    while (times.size() < count) {
        const route::TEdgeTable edges = randomTable(random);
        if (neverEnds(edges))
            times.push_back(microsecondsToDecide(edges));
    }
    std::sort(times.begin(), times.end());
    const auto over =
        std::count_if(times.begin(), times.end(), [](double us) { return us > GoalMicroseconds; });
    std::printf("  %zu random never-ending lists: median %.2f us, 99%% %.2f us, 99.9%% %.2f us, "
                "slowest %.1f us; %ld over the goal\n",
                times.size(), percentile(times, 0.5), percentile(times, 0.99),
                percentile(times, 0.999), times.back(), static_cast<long>(over));
    return 0;
}
