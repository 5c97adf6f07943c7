#include "walk.h"

#include "cycle_order.h"
#include "errors.h"
#include "reachable.h"
#include "walk_failure.h"
#include "walk_run.h"

#include <stdexcept>
#include <string>

// Whether node 12 is ever reached rests on three facts about a pass (see walk_run.cpp).
//
// 1. Between passes the walk's whole future depends on the current node and its distance
//    alone (every other distance is written before it is read; the path text only
//    records). A state seen twice means the walk goes round for ever.
// 2. A pass that takes no slot keeps its node, and its self-loops change the node's
//    distance by a fixed drift. With a drift of zero or more no later pass can take a
//    slot either.
// 3. A pass whose first examined slot is taken (an anchored pass) does exactly the same
//    at any lower start distance, shifted. A run of anchored passes that comes back to
//    its node no higher than before repeats for ever; one that comes back higher
//    repeats, shifted, for as long as every pass in it stays anchored, so those
//    repetitions can be counted and skipped.
//
// The states left after passes that are not anchored are few: such a pass starts at a
// distance within MaxWeight below 10000 and ends within 25 weights of it, which leaves a
// few thousand distances per node.
//
// The sentence for a walk that never arrives is written from the state the decision
// stopped in: the round is walked once more from where it began (its repeats skipped
// again), never the walk from its start.
namespace route {
namespace {

using detail::WalkMoves;
using detail::WalkRun;
using detail::WalkState;

void requireWeightsInRange(const TEdgeTable& edges)
{
    for (std::size_t k = 0; k < edges.size(); ++k) {
        if (edges[k].Weight < -MaxWeight || edges[k].Weight > MaxWeight)
            throw std::invalid_argument("edge weight " + std::to_string(edges[k].Weight) +
                                        " in slot " + std::to_string(k) + " is outside -99 to 99");
    }
}

// Whether the walk could come to a slot whose target is no node: only a node reachable
// from node 1 is ever the current node.
bool reachesABadTarget(const TEdgeTable& edges, const detail::NodeSet& reachable)
{
    for (const TEdge& edge : edges) {
        if (IsNode(edge.Source) && reachable[edge.Source] && !IsNode(edge.Target))
            return true;
    }
    return false;
}

bool leavesNode(const TEdgeTable& edges, std::int32_t node)
{
    for (const TEdge& edge : edges) {
        if (edge.Source == node)
            return true;
    }
    return false;
}

// The round from `from` until a pass ends at `until` (at its node alone, with `nodeOnly`).
void takeRound(const TEdgeTable& edges, WalkState from, WalkState until, bool nodeOnly,
               WalkVerdict& verdict)
{
    WalkMoves moves;
    WalkRun(edges, from, &moves).run(until, nodeOnly);
    verdict.cycle.reserve(moves.nodes.size() + 1);
    verdict.cycle.push_back(from.node);
    verdict.cycle.insert(verdict.cycle.end(), moves.nodes.begin(), moves.nodes.end());
    verdict.cycleWeight = moves.weight;
    std::vector<std::size_t> noSlots;
    StartAtSmallestNode(verdict.cycle, noSlots);
}

RouteError neverEnds(const TEdgeTable& edges, const WalkRun& walk, const WalkRun::Result& end)
{
    WalkVerdict verdict;
    verdict.goalReachable = true;
    verdict.passedGoal = walk.enteredGoal();
    switch (end.end) {
    case WalkRun::End::Stands:
        verdict.standsAt = end.state.node;
        verdict.standsAtHasEdges = leavesNode(edges, end.state.node);
        break;
    case WalkRun::End::NoHigher:
        takeRound(edges, end.state, end.state, true, verdict);
        verdict.roundChange = end.rise;
        break;
    case WalkRun::End::SeenAgain:
        takeRound(edges, end.state, end.state, false, verdict);
        verdict.roundChange = 0;
        break;
    case WalkRun::End::Arrives:
    case WalkRun::End::Reached:
        break;
    }
    return RouteError(WalkFailureSummary(verdict));
}

} // namespace

TRouteResult WalkRoute(const TEdgeTable& edges)
{
    requireWeightsInRange(edges);

    // With no way to node 12 the answer needs no walk, unless the walk could stop on a
    // target out of the graph first, which it reports instead.
    const detail::NodeSet reachable = detail::Reachable(edges, detail::Only(StartNode), false);
    if (!reachable[GoalNode] && !reachesABadTarget(edges, reachable))
        throw RouteError::goalUnreachable();

    WalkRun walk(edges, {StartNode, 0});
    const WalkRun::Result end = walk.run();
    if (end.end == WalkRun::End::Arrives)
        return {walk.pathText(), static_cast<std::int32_t>(end.best)};
    if (!reachable[GoalNode])
        throw RouteError::goalUnreachable();
    throw neverEnds(edges, walk, end);
}

} // namespace route
