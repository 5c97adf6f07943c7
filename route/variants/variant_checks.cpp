#include "variant_checks.h"

#include "walk_trace.h"

#include <algorithm>
#include <vector>

namespace route {
namespace {

// A walk longer than this fills a key with passes nobody marks by hand.
constexpr std::uint64_t MaxWalkPasses = 30;

bool inGraph(const TEdge& edge)
{
    return IsNode(edge.Source) && IsNode(edge.Target);
}

// Dijkstra makes permanent the smallest temporary label; two equal ones leave the choice
// to a tie rule the student may not share.
bool smallestLabelTied(const ShortestPathTrace& trace)
{
    for (std::size_t s = 1; s < trace.steps.size(); ++s) {
        const TraceStep& before = trace.steps[s - 1];
        const std::int32_t chosen = trace.steps[s].madePermanent;
        for (std::int32_t node = 1; node <= NodeCount; ++node) {
            if (node != chosen && !before.permanent[node] && before.labels[node].reached &&
                before.labels[node].distance == before.labels[chosen].distance)
                return true;
        }
    }
    return false;
}

// A sum equal to the label it meets by another way: "<" keeps the old predecessor, "≤"
// takes the new. Bellman-Ford's later rounds meet the labels a line itself gave; those
// are no choice.
bool sumEqualsLabel(const ShortestPathTrace& trace)
{
    for (const TraceStep& step : trace.steps) {
        for (const Relaxation& r : step.relaxations) {
            const bool sameWay = r.before.predecessor != 0 && r.before.predecessorSlot == r.slot;
            if (r.before.reached && r.candidate == r.before.distance && !sameWay)
                return true;
        }
    }
    return false;
}

// A sum larger than the temporary label it meets, which stays: the comparison students
// get wrong. A node already permanent is no comparison, nor is a line Bellman-Ford looks
// at again with nothing changed before it.
bool labelKeptAgainstDearerSum(const ShortestPathTrace& trace)
{
    for (const TraceStep& step : trace.steps) {
        for (const Relaxation& r : step.relaxations) {
            if (r.before.reached && r.candidate > r.before.distance && !step.permanent[r.target])
                return true;
        }
    }
    return false;
}

// The cheapest ways from 1 to 12 over simple paths, counted: more than one cheapest means
// two right answers.
void countCheapest(const TEdgeTable& edges, std::int32_t node, std::int64_t cost,
                   std::array<bool, NodeCount + 1>& onPath, std::int64_t& best, int& count)
{
    if (node == GoalNode) {
        if (count == 0 || cost < best) {
            best = cost;
            count = 1;
        } else if (cost == best) {
            ++count;
        }
        return;
    }
    onPath[node] = true;
    for (const TEdge& edge : edges) {
        if (inGraph(edge) && edge.Source == node && !onPath[edge.Target])
            countCheapest(edges, edge.Target, cost + edge.Weight, onPath, best, count);
    }
    onPath[node] = false;
}

bool cheapestUnique(const TEdgeTable& edges)
{
    std::array<bool, NodeCount + 1> onPath{};
    std::int64_t best = 0;
    int count = 0;
    countCheapest(edges, StartNode, 0, onPath, best, count);
    return count == 1;
}

std::string walkFault(const WalkVerdict& walk, const ShortestPathTrace& trace, std::uint64_t passes,
                      const VariantOptions& options)
{
    if (options.walkDiffers) {
        if (walk.kind != WalkVerdict::Kind::Arrives)
            return "the walk does not arrive";
        if (walk.cost <= trace.result.cost)
            return "the walk is as cheap as the shortest path";
    }
    if (!walk.cycle.empty())
        return "the walk goes round";
    if (passes > MaxWalkPasses)
        return "the walk takes too many passes";
    return {};
}

} // namespace

DifficultyRange RangeOf(Difficulty difficulty)
{
    switch (difficulty) {
    case Difficulty::Easy:
        return {5, 6, 6, 10, 9, 5, 1, 1};
    case Difficulty::Medium:
        return {7, 9, 10, 16, 15, 7, 2, 2};
    case Difficulty::Hard:
        break;
    }
    return {10, 12, 16, 25, 25, 10, 2, 4};
}

VariantMeasures Measure(const ShortestPathTrace& trace)
{
    VariantMeasures measures;
    measures.nodes = static_cast<int>(trace.nodes.size());
    measures.steps = static_cast<int>(trace.steps.size());
    for (const TraceStep& step : trace.steps) {
        for (const Relaxation& r : step.relaxations) {
            measures.improvements += r.improved;
            measures.lowered += r.improved && r.before.reached;
            measures.nonImproving += !r.improved;
        }
    }
    if (trace.result.kind == TraceResult::Kind::Found)
        measures.pathEdges = static_cast<int>(trace.result.pathSlots.size());
    return measures;
}

std::string FindVariantFault(const TEdgeTable& edges, const ShortestPathTrace& trace,
                             const VariantOptions& options)
{
    for (const TEdge& edge : edges) {
        if (edge != TEdge{} && !inGraph(edge))
            return "a node outside 1 to 12";
    }
    if (trace.result.kind != TraceResult::Kind::Found || !trace.result.cycle.empty())
        return "no shortest path, or a negative cycle";
    const bool bellmanFord = trace.method == ShortestPathTrace::Method::BellmanFord;
    if (bellmanFord != options.negative)
        return options.negative ? "no negative weight within reach" : "a negative weight";
    const DifficultyRange range = RangeOf(options.difficulty);
    const VariantMeasures measures = Measure(trace);
    if (measures.nodes < range.minNodes || measures.nodes > range.maxNodes)
        return "node count outside the difficulty";
    if (measures.improvements < range.minImprovements || measures.lowered < range.minLowered ||
        measures.nonImproving < range.minNonImproving)
        return "too easy for the difficulty";
    if (!labelKeptAgainstDearerSum(trace))
        return "no label kept against a dearer sum";
    if (sumEqualsLabel(trace) || (!bellmanFord && smallestLabelTied(trace)))
        return "a tie in the table";
    if (!trace.result.otherNodes.empty() || !cheapestUnique(edges))
        return "more than one shortest path";
    // The walk last: it costs more than everything above.
    const WalkTrace walk(edges);
    return walkFault(walk.verdict(), trace, walk.passCount(), options);
}

} // namespace route
