// Feeds arbitrary edge tables to the step-by-step shortest path: nodes mostly on the
// graph, sometimes 0, 13 or negative; weights mostly small either way, now and then any
// 32-bit value. The trace must end within 13 rows, free of sanitizer reports, and agree
// with FindShortestPath: the same kind of answer, the same cost, a path made of the
// table's slots, and a named cycle of negative total, on the way to node 12 where it is
// why there is no shortest path.

#include "route/route.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class ByteReader
{
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

    std::int32_t int32()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | byte();
        std::int32_t result;
        std::memcpy(&result, &value, sizeof result);
        return result;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

std::int32_t node(ByteReader& in)
{
    const std::uint8_t b = in.byte();
    return b < 240 ? b % 12 + 1 : static_cast<std::int32_t>(b % 4) * 13 - 13;
}

std::int32_t weight(ByteReader& in)
{
    const std::uint8_t kind = in.byte();
    if (kind < 250)
        return static_cast<std::int8_t>(in.byte()) / 8;
    return in.int32();
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The slots join the nodes in order and their weights add up to `cost`.
void requireWalk(const route::TEdgeTable& edges, const std::vector<std::int32_t>& nodes,
                 const std::vector<std::size_t>& slots, std::int64_t cost)
{
    require(slots.size() + 1 == nodes.size());
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        require(slots[i] < edges.size());
        require(edges[slots[i]].Source == nodes[i] && edges[slots[i]].Target == nodes[i + 1]);
        sum += edges[slots[i]].Weight;
    }
    require(sum == cost);
}

// The cycle named for a path that has no cost must be one on the way to node 12.
bool leadsToGoal(const route::TEdgeTable& edges, std::int32_t from)
{
    bool seen[route::NodeCount + 1] = {};
    seen[from] = true;
    for (int round = 0; round < route::NodeCount; ++round) {
        for (const route::TEdge& edge : edges) {
            if (route::IsNode(edge.Source) && route::IsNode(edge.Target) && seen[edge.Source])
                seen[edge.Target] = true;
        }
    }
    return seen[route::GoalNode];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteReader in(data, size);
    route::TEdgeTable edges{};
    for (auto& edge : edges) {
        if (in.byte() % 4 == 0)
            continue; // an empty line
        edge.Source = node(in);
        edge.Target = node(in);
        edge.Weight = weight(in);
    }

    const route::ShortestPathTrace trace = route::TraceShortestPath(edges);
    const route::ShortestPath shortest = route::FindShortestPath(edges);
    require(!trace.steps.empty() && trace.steps.size() <= route::NodeCount + 1);

    using Kind = route::TraceResult::Kind;
    const route::TraceResult& result = trace.result;
    switch (shortest.kind) {
    case route::ShortestPath::Kind::Found:
        require(result.kind == Kind::Found && result.cost == shortest.cost);
        require(result.nodes.front() == route::StartNode && result.nodes.back() == route::GoalNode);
        requireWalk(edges, result.nodes, result.pathSlots, result.cost);
        break;
    case route::ShortestPath::Kind::NoPath:
        require(result.kind == Kind::NoPath);
        break;
    case route::ShortestPath::Kind::NegativeCycle:
        require(result.kind == Kind::NegativeCycle && !result.cycle.empty());
        require(leadsToGoal(edges, result.cycle.front()));
        break;
    }
    if (!result.cycle.empty()) {
        require(result.cycle.front() == result.cycle.back());
        require(result.cycle.front() ==
                *std::min_element(result.cycle.begin(), result.cycle.end()));
        requireWalk(edges, result.cycle, result.cycleSlots, result.cycleCost);
        require(result.cycleCost < 0);
    }
    for (std::size_t i = 0; i < trace.steps.size(); ++i)
        require(!route::DescribeStep(trace, i).empty());
    return 0;
}
