#pragma once

#include "types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace route {

// The cheapest way from node 1 to node 12 over the slots whose nodes both lie in 1 to 12,
// for comparing with the greedy walk. Weights may be negative.
struct ShortestPath
{
    enum class Kind {
        Found,
        NoPath,        // node 12 cannot be reached from node 1
        NegativeCycle, // a cycle of negative total lies on some way from 1 to 12
    };
    Kind kind = Kind::NoPath;
    // Found: 1 ... 12 and the path's cost. NegativeCycle: one such cycle from its smallest
    // node round to it again, and its total.
    std::vector<std::int32_t> nodes;
    // Found: the slot of each step, nodes.size() - 1 of them. Empty otherwise.
    std::vector<std::size_t> stepSlots;
    std::int64_t cost = 0;
    // NegativeCycle: the cycle's slots, in its order; of parallel lines the cheapest, so
    // that `cost` is the sum of the lines drawn for it.
    std::vector<std::size_t> cycleSlots;
};

// Among the cheapest paths, the one with fewest edges, then the smallest sequence of node
// numbers; of parallel slots, the first.
ShortestPath FindShortestPath(const TEdgeTable& edges);

// The sentence the window shows: "Кратчайший путь: 1 3 6 5 12, стоимость 29", "Из узла 1 в
// узел 12 пути нет" or "Кратчайший путь не определён: цикл отрицательной стоимости 2 → 3 →
// 2 (сумма весов -1)".
std::string DescribeShortestPath(const ShortestPath& path);

} // namespace route
