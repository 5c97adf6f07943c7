#pragma once

#include "types.h"

#include <array>

namespace route::detail {

using NodeSet = std::array<bool, NodeCount + 1>; // by node number; entry 0 unused

// The nodes reachable from the nodes of `from` over the slots whose nodes both lie in 1
// to 12, following the slots forwards or, with `backwards`, against their direction.
NodeSet Reachable(const TEdgeTable& edges, const NodeSet& from, bool backwards);

// The set of the one node.
NodeSet Only(std::int32_t node);

} // namespace route::detail
