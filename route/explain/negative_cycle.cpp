#include "negative_cycle.h"

#include "cycle_order.h"

#include <array>
#include <cstdint>
#include <optional>

namespace route::detail {
namespace {

// Of parallel slots from `source` to `target`, the cheapest, the first of equal ones: the
// cycle is named by its nodes, and its sum must be that of the lines drawn for it whichever
// of them Bellman-Ford happened to lower a distance by last.
std::size_t cheapestSlot(const TEdgeTable& edges, std::int32_t source, std::int32_t target)
{
    std::optional<std::size_t> cheapest;
    for (std::size_t k = 0; k < edges.size(); ++k) {
        if (edges[k].Source == source && edges[k].Target == target &&
            (!cheapest || edges[k].Weight < edges[*cheapest].Weight))
            cheapest = k;
    }
    return *cheapest;
}

} // namespace

// A slot that still lowers a distance after as many rounds as there are nodes closes a
// cycle of negative total.
std::vector<std::size_t> FindNegativeCycle(const TEdgeTable& edges, const NodeSet& nodes)
{
    std::array<std::int64_t, NodeCount + 1> distance{};
    std::array<std::optional<std::size_t>, NodeCount + 1> lastSlot{}; // what lowered it last
    std::optional<std::int32_t> lowered;
    for (int round = 0; round <= NodeCount; ++round) {
        lowered.reset();
        for (std::size_t k = 0; k < edges.size(); ++k) {
            const TEdge& edge = edges[k];
            if (!IsNode(edge.Source) || !IsNode(edge.Target) || !nodes[edge.Source] ||
                !nodes[edge.Target])
                continue;
            if (distance[edge.Source] + edge.Weight < distance[edge.Target]) {
                distance[edge.Target] = distance[edge.Source] + edge.Weight;
                lastSlot[edge.Target] = k;
                lowered = edge.Target;
            }
        }
        if (!lowered)
            return {};
    }
    // Going back along the slots that lowered each distance from a node lowered in the
    // last round ends up going round the cycle; as many steps as there are nodes land on it.
    std::int32_t node = *lowered;
    for (int step = 0; step < NodeCount; ++step)
        node = edges[*lastSlot[node]].Source;
    std::vector<std::size_t> cycle;
    std::int32_t at = node;
    do {
        cycle.insert(cycle.begin(), cheapestSlot(edges, edges[*lastSlot[at]].Source, at));
        at = edges[*lastSlot[at]].Source;
    } while (at != node);
    std::vector<std::int32_t> cycleNodes = {edges[cycle.front()].Source};
    for (const std::size_t slot : cycle)
        cycleNodes.push_back(edges[slot].Target);
    StartAtSmallestNode(cycleNodes, cycle);
    return cycle;
}

} // namespace route::detail
