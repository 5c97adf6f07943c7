#pragma once

// The climb both adversarial searches make: random lists, improved one mutated line at a
// time, a change kept where it scores no lower; the best list of every climb till the
// deadline.

#include "route/route.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace bench {

// Only edges the reader can express: a two-digit source can only reach a two-digit target.
// Most weights small, the rest from `lowest` to 99.
inline route::TEdge RandomEdge(std::mt19937& random, int lowest)
{
    const int source = std::uniform_int_distribution<int>(1, 11)(random);
    const int target = source >= 10 ? std::uniform_int_distribution<int>(10, 12)(random)
                                    : std::uniform_int_distribution<int>(1, 12)(random);
    const bool small = std::bernoulli_distribution(0.7)(random);
    const int weight = small ? std::uniform_int_distribution<int>(-9, 9)(random)
                             : std::uniform_int_distribution<int>(lowest, 99)(random);
    return {source, target, weight};
}

struct WorstList
{
    route::TEdgeTable edges{};
    std::uint64_t score = 0;
};

// `score(table)` is 0 for a list that does not count; `found(best)` hears of each new best.
template <class Score, class Found>
WorstList ClimbToWorst(std::chrono::steady_clock::time_point deadline, std::mt19937& random,
                       int lowestWeight, int stepsPerClimb, Score score, Found found)
{
    WorstList best;
    while (std::chrono::steady_clock::now() < deadline) {
        WorstList current;
        for (int k = std::uniform_int_distribution<int>(3, 25)(random); k-- > 0;)
            current.edges[std::uniform_int_distribution<int>(0, 24)(random)] =
                RandomEdge(random, lowestWeight);
        current.score = score(current.edges);
        for (int step = 0; step < stepsPerClimb && std::chrono::steady_clock::now() < deadline;
             ++step) {
            route::TEdgeTable next = current.edges;
            for (int changes = std::uniform_int_distribution<int>(1, 3)(random); changes-- > 0;) {
                auto& slot = next[std::uniform_int_distribution<int>(0, 24)(random)];
                slot = std::bernoulli_distribution(0.1)(random) ? route::TEdge{}
                                                                : RandomEdge(random, lowestWeight);
            }
            const std::uint64_t nextScore = score(next);
            if (nextScore > 0 && nextScore >= current.score)
                current = {next, nextScore};
        }
        if (current.score > best.score) {
            best = current;
            found(best);
        }
    }
    return best;
}

} // namespace bench
