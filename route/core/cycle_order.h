#pragma once

#include "types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace route {

// Every cycle the program writes starts at its smallest node, so that the walk's round,
// the shortest path's negative cycle and Bellman-Ford's read the same where they are the
// same cycle: «2 → 3 → 2», never «3 → 2 → 3» beside it.
//
// `nodes` is a closed round, its first node repeated last, and `slots` the slot of each of
// its steps (nodes.size() - 1 of them, or none); both are turned to begin at the first
// place the smallest node stands.
void StartAtSmallestNode(std::vector<std::int32_t>& nodes, std::vector<std::size_t>& slots);

} // namespace route
