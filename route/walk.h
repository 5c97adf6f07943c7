#pragma once

#include "types.h"

namespace route {

// Walks from node 1 to node 12 by the greedy rule: pass after pass over the slots in
// order, an edge leaving the current node is taken when its sum beats the best sum of
// the pass so far, and the walk goes on from its target within the same pass. After
// each pass the current node is added to the path text. The cost is the best sum of the
// last pass.
//
// Throws RouteError when node 12 will never be reached, and when the walk examines a
// slot whose target is no node of the graph. The walk never gives up early: a walk that
// takes any number of passes to arrive gives its result.
TRouteResult WalkRoute(const TEdgeTable& edges);

} // namespace route
