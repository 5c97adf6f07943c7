#include "dijkstra_trace.h"

#include "negative_cycle.h"
#include "reachable.h"
#include "shortest_path.h"

#include <algorithm>

namespace route {
namespace {

bool inGraph(const TEdge& edge)
{
    return IsNode(edge.Source) && IsNode(edge.Target);
}

NodeFlags reachable(const TEdgeTable& edges, const NodeFlags& from, bool backwards)
{
    return detail::Reachable(edges, from, backwards);
}

NodeFlags only(std::int32_t node)
{
    return detail::Only(node);
}

std::vector<std::int32_t> columns(const TEdgeTable& edges)
{
    NodeFlags named = only(StartNode);
    named[GoalNode] = true;
    for (const TEdge& edge : edges) {
        if (IsNode(edge.Source))
            named[edge.Source] = true;
        if (IsNode(edge.Target))
            named[edge.Target] = true;
    }
    std::vector<std::int32_t> nodes;
    for (std::int32_t node = 1; node <= NodeCount; ++node) {
        if (named[node])
            nodes.push_back(node);
    }
    return nodes;
}

std::optional<std::size_t> firstReachableNegative(const TEdgeTable& edges)
{
    const NodeFlags fromStart = reachable(edges, only(StartNode), false);
    for (std::size_t k = 0; k < edges.size(); ++k) {
        const TEdge& edge = edges[k];
        if (inGraph(edge) && fromStart[edge.Source] && edge.Weight < 0)
            return k;
    }
    return std::nullopt;
}

NodeLabels startLabels()
{
    NodeLabels labels{};
    labels[StartNode].reached = true;
    return labels;
}

// Looks at slot k from its source, whose label must be finite, and lowers the target's
// label on a strictly smaller sum.
Relaxation relax(const TEdgeTable& edges, std::size_t k, NodeLabels& labels)
{
    const TEdge& edge = edges[k];
    const NodeLabel& from = labels[edge.Source];
    NodeLabel& to = labels[edge.Target];
    Relaxation r{k,           edge.Source,   edge.Target,
                 edge.Weight, from.distance, from.distance + edge.Weight,
                 to,          false};
    r.improved = !to.reached || r.candidate < to.distance;
    if (r.improved)
        to = NodeLabel{true, r.candidate, edge.Source, k};
    return r;
}

void traceDijkstra(const TEdgeTable& edges, ShortestPathTrace& trace)
{
    NodeLabels labels = startLabels();
    NodeFlags permanent{};
    for (int number = 0;; ++number) {
        // The temporary node with the smallest finite label; of equal labels the one
        // with the smaller number, as the loop meets it first.
        std::int32_t next = 0;
        for (std::int32_t node = 1; node <= NodeCount; ++node) {
            if (!permanent[node] && labels[node].reached &&
                (next == 0 || labels[node].distance < labels[next].distance))
                next = node;
        }
        if (next == 0)
            return;
        permanent[next] = true;
        TraceStep step;
        step.number = number;
        step.madePermanent = next;
        if (next != GoalNode) {
            for (std::size_t k = 0; k < edges.size(); ++k) {
                if (inGraph(edges[k]) && edges[k].Source == next)
                    step.relaxations.push_back(relax(edges, k, labels));
            }
        }
        step.changed = std::any_of(step.relaxations.begin(), step.relaxations.end(),
                                   [](const Relaxation& r) { return r.improved; });
        step.labels = labels;
        step.permanent = permanent;
        trace.steps.push_back(std::move(step));
        if (next == GoalNode)
            return;
    }
}

// Names a cycle of negative total after a checking round that still lowered a label.
// Where one lies on a way from 1 to 12 it is the one the picture, the report and every
// other sentence name, decided by FindShortestPath; otherwise one among the nodes node 1
// reaches, which leads nowhere that matters to the path.
// Returns whether the cycle named lies on a way from 1 to 12.
bool nameCycle(const TEdgeTable& edges, TraceResult& result)
{
    const ShortestPath shortest = FindShortestPath(edges);
    if (shortest.kind == ShortestPath::Kind::NegativeCycle) {
        result.cycle = shortest.nodes;
        result.cycleSlots = shortest.cycleSlots;
        result.cycleCost = shortest.cost;
        return true;
    }
    result.cycleSlots = detail::FindNegativeCycle(edges, reachable(edges, only(StartNode), false));
    if (result.cycleSlots.empty())
        return false;
    result.cycle = {edges[result.cycleSlots.front()].Source};
    for (const std::size_t slot : result.cycleSlots) {
        result.cycle.push_back(edges[slot].Target);
        result.cycleCost += edges[slot].Weight;
    }
    return false;
}

int countOf(const NodeFlags& nodes)
{
    return static_cast<int>(std::count(nodes.begin(), nodes.end(), true));
}

// Rounds 1 to n - 1, n the nodes node 1 reaches: a cheapest path has at most n - 1 slots,
// so a round that changes nothing ends the search early, and after n - 1 rounds one more
// looks for a slot that would still lower a label. It writes none: the first such slot
// shows a cycle of negative total, and the search ends there.
void traceBellmanFord(const TEdgeTable& edges, ShortestPathTrace& trace)
{
    NodeLabels labels = startLabels();
    TraceStep start;
    start.number = 0;
    start.labels = labels;
    trace.steps.push_back(start);
    trace.rounds = countOf(reachable(edges, only(StartNode), false)) - 1;
    for (int round = 1; round <= trace.rounds; ++round) {
        TraceStep step;
        step.number = round;
        for (std::size_t k = 0; k < edges.size(); ++k) {
            if (!inGraph(edges[k]) || !labels[edges[k].Source].reached)
                continue;
            step.relaxations.push_back(relax(edges, k, labels));
            if (step.relaxations.back().improved)
                step.changed = true;
        }
        step.labels = labels;
        const bool changed = step.changed;
        trace.steps.push_back(std::move(step));
        if (!changed)
            return;
    }
    TraceStep check;
    check.number = trace.rounds + 1;
    check.check = true;
    for (std::size_t k = 0; k < edges.size() && !check.stillLowers; ++k) {
        if (!inGraph(edges[k]) || !labels[edges[k].Source].reached)
            continue;
        NodeLabels untouched = labels;
        check.relaxations.push_back(relax(edges, k, untouched));
        check.stillLowers = check.relaxations.back().improved;
    }
    check.labels = labels;
    const bool cycle = check.stillLowers;
    trace.steps.push_back(std::move(check));
    // Whether the cycle leaves node 12 without a shortest distance is decided where the
    // picture decides it, so that the two never disagree.
    if (cycle && nameCycle(edges, trace.result))
        trace.result.kind = TraceResult::Kind::NegativeCycle;
}

void followPredecessors(const TEdgeTable& edges, const NodeLabels& labels, TraceResult& result)
{
    if (result.kind == TraceResult::Kind::NegativeCycle || !labels[GoalNode].reached)
        return;
    // No node is met twice on the way back from node 12 unless a negative cycle feeds it,
    // which the check above rules out; the bound is a guard all the same.
    std::vector<std::int32_t> nodes = {GoalNode};
    std::vector<std::size_t> slots;
    for (std::int32_t node = GoalNode; node != StartNode && nodes.size() <= NodeCount;) {
        const NodeLabel& label = labels[node];
        if (label.predecessor == 0)
            return;
        slots.push_back(label.predecessorSlot);
        node = label.predecessor;
        nodes.push_back(node);
    }
    if (nodes.back() != StartNode)
        return;
    std::reverse(nodes.begin(), nodes.end());
    std::reverse(slots.begin(), slots.end());
    result.kind = TraceResult::Kind::Found;
    result.cost = labels[GoalNode].distance;
    result.nodes = std::move(nodes);
    result.pathSlots = std::move(slots);

    const ShortestPath picture = FindShortestPath(edges);
    if (picture.kind == ShortestPath::Kind::Found && picture.cost == result.cost &&
        (picture.nodes != result.nodes || picture.stepSlots != result.pathSlots)) {
        result.otherNodes = picture.nodes;
        result.otherSlots = picture.stepSlots;
    }
}

} // namespace

ShortestPathTrace TraceShortestPath(const TEdgeTable& edges)
{
    ShortestPathTrace trace;
    trace.nodes = columns(edges);
    trace.negativeSlot = firstReachableNegative(edges);
    if (trace.negativeSlot) {
        trace.method = ShortestPathTrace::Method::BellmanFord;
        traceBellmanFord(edges, trace);
    } else {
        traceDijkstra(edges, trace);
    }
    followPredecessors(edges, trace.steps.back().labels, trace.result);
    return trace;
}

} // namespace route
