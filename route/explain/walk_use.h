#pragma once

#include "types.h"

#include <array>
#include <cstdint>
#include <vector>

namespace route {

// Where a walk went: for drawing it over the graph.
struct WalkUse
{
    std::array<std::uint64_t, EdgeSlots> timesTaken{}; // per slot
    // Per slot: how often it was a self-loop of the current node that was examined and not
    // taken before the walk's last move. Such a slot rewrites the node's own distance, so
    // its weight goes into the cost although the walk stays put: the cost is the sum over
    // the slots of Weight * (timesTaken + timesLooped). Loops on node 12 examined after the
    // last move change no cost and are not counted.
    std::array<std::uint64_t, EdgeSlots> timesLooped{};
    std::array<bool, NodeCount + 1> stoodOn{}; // per node, index 0 unused
    // Every node the walk moved onto, in order, moves within one pass included: 1 first,
    // 12 last. A taken self-loop is a move and repeats its node. One byte a node, since a
    // walk may move a few hundred thousand times.
    std::vector<std::uint8_t> route;
    // Some pass made no move or more than one: the result box, which writes the node each
    // pass ends in, then shows other nodes than `route`.
    bool passEndsDiffer = false;
};

// Runs the walk pass by pass and counts every move. Only for a table that WalkRoute
// walks to node 12 (it may take a hundred thousand passes, a few milliseconds); on
// any other it throws RouteError as WalkRoute does, or does not end.
WalkUse CountWalkUse(const TEdgeTable& edges);

// The first `passes` passes of any walk, or fewer where it reaches node 12 or stops on a
// slot out of the graph: how far a walk that never arrives gets before WalkTrace knows
// it (its passCount()).
WalkUse CountWalkUse(const TEdgeTable& edges, std::uint64_t passes);

} // namespace route
