#pragma once

#include "types.h"

#include <array>
#include <cstdint>

namespace route {

// Where a walk that reaches node 12 went: for drawing it over the graph.
struct WalkUse
{
    std::array<std::uint64_t, EdgeSlots> timesTaken{}; // per slot
    std::array<bool, NodeCount + 1> stoodOn{};         // per node, index 0 unused
};

// Runs the walk pass by pass and counts every move. Only for a table that WalkRoute
// walks to node 12 (it may take a hundred thousand passes, a few milliseconds); on
// any other it throws RouteError as WalkRoute does, or does not end.
WalkUse CountWalkUse(const TEdgeTable& edges);

} // namespace route
