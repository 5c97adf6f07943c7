#pragma once

#include "route/core/types.h"

#include <cstdint>
#include <optional>

namespace route::testing {

// The greedy walk run pass by pass with nothing but a pass limit: the yardstick the
// real walk is checked and measured against. Returns nothing when node 12 is not
// reached within `passLimit` passes; throws RouteError as the real walk does for a
// target out of range or a sum out of the 32-bit range.
struct PlainWalk
{
    TRouteResult result;
    std::uint64_t passes = 0;
};
std::optional<PlainWalk> WalkRoutePlain(const TEdgeTable& edges, std::uint64_t passLimit);

// Eleven nodes round a cycle that climbs by one each time: a walk of 110 000 passes. Nodes
// 10 and 11 cannot lead back to node 1 in a typed line, so the table is made directly.
TEdgeTable ElevenNodeClimb();

} // namespace route::testing
