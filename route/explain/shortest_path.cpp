#include "shortest_path.h"

#include "negative_cycle.h"
#include "reachable.h"
#include "text_format.h"
#include "translate.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace route {
namespace {

using detail::NodeSet;

// The best walk found so far to a node with a given number of edges.
struct Walk
{
    std::int64_t cost = 0;
    std::vector<std::int32_t> nodes;
    std::vector<std::size_t> stepSlots;
};

bool better(const Walk& a, const Walk& b)
{
    return std::pair(a.cost, a.nodes) < std::pair(b.cost, b.nodes);
}

std::string nodesText(const std::vector<std::int32_t>& nodes, const char* separator)
{
    std::string text;
    for (const std::int32_t node : nodes)
        text += (text.empty() ? "" : separator) + std::to_string(node);
    return text;
}

} // namespace

ShortestPath FindShortestPath(const TEdgeTable& edges)
{
    ShortestPath result;
    const NodeSet fromStart = detail::Reachable(edges, detail::Only(StartNode), false);
    if (!fromStart[GoalNode])
        return result;

    NodeSet between{};
    const NodeSet toGoal = detail::Reachable(edges, detail::Only(GoalNode), true);
    for (std::int32_t node = 1; node <= NodeCount; ++node)
        between[node] = fromStart[node] && toGoal[node];
    std::vector<std::size_t> cycle = detail::FindNegativeCycle(edges, between);
    if (!cycle.empty()) {
        result.kind = ShortestPath::Kind::NegativeCycle;
        result.nodes.push_back(edges[cycle.front()].Source);
        for (const std::size_t slot : cycle) {
            result.nodes.push_back(edges[slot].Target);
            result.cost += edges[slot].Weight;
        }
        result.cycleSlots = std::move(cycle);
        return result;
    }

    // With no negative cycle on the way, a cheapest path with fewest edges is simple, so
    // at most NodeCount - 1 edges long. Walks of exactly k edges, cheapest then smallest
    // node sequence, extend to those of k + 1: the best prefix of a best walk is itself
    // the best of its length to its node.
    std::array<std::optional<Walk>, NodeCount + 1> shortest{};
    shortest[StartNode] = Walk{0, {StartNode}, {}};
    std::optional<Walk> best;
    for (int length = 1; length < NodeCount; ++length) {
        std::array<std::optional<Walk>, NodeCount + 1> longer{};
        for (std::size_t k = 0; k < edges.size(); ++k) {
            const TEdge& edge = edges[k];
            if (!IsNode(edge.Source) || !IsNode(edge.Target) || !shortest[edge.Source])
                continue;
            Walk walk = *shortest[edge.Source];
            walk.cost += edge.Weight;
            walk.nodes.push_back(edge.Target);
            walk.stepSlots.push_back(k);
            // Strictly better only: of parallel slots the first one stays.
            if (!longer[edge.Target] || better(walk, *longer[edge.Target]))
                longer[edge.Target] = std::move(walk);
        }
        shortest = std::move(longer);
        // A longer walk wins only by being cheaper.
        if (shortest[GoalNode] && (!best || shortest[GoalNode]->cost < best->cost))
            best = shortest[GoalNode];
    }

    result.kind = ShortestPath::Kind::Found;
    result.cost = best->cost;
    result.nodes = std::move(best->nodes);
    result.stepSlots = std::move(best->stepSlots);
    return result;
}

std::string DescribeShortestPath(const ShortestPath& path)
{
    switch (path.kind) {
    case ShortestPath::Kind::NoPath:
        return Translate("ShortestPath", "Из узла 1 в узел 12 пути нет");
    case ShortestPath::Kind::NegativeCycle: {
        if (path.cycleSlots.empty())
            return Translate("ShortestPath",
                             "Кратчайший путь не определён: цикл отрицательной стоимости");
        return Format(Translate("ShortestPath", "Кратчайший путь не определён: цикл "
                                                "отрицательной стоимости %1 (сумма весов %2)"),
                      nodesText(path.nodes, " → "), path.cost);
    }
    case ShortestPath::Kind::Found:
        break;
    }
    return Format(Translate("ShortestPath", "Кратчайший путь: %1, стоимость %2"),
                  nodesText(path.nodes, " "), path.cost);
}

} // namespace route
