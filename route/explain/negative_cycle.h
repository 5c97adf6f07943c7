#pragma once

#include "reachable.h"

#include <cstddef>
#include <vector>

namespace route::detail {

// Bellman-Ford from every node of `nodes` at once, over the slots between them: the slots
// of one cycle of negative total in the order they are walked, from its smallest node, or
// none. Of parallel lines the cheapest, so that the cycle's sum is that of the lines drawn
// for it.
std::vector<std::size_t> FindNegativeCycle(const TEdgeTable& edges, const NodeSet& nodes);

} // namespace route::detail
