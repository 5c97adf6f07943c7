#pragma once

#include "route/types.h"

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

} // namespace route::testing
