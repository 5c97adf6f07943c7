#pragma once

#include "types.h"

namespace route {

// Walks from node 1 to node 12 by the greedy rule: pass after pass over the slots in
// order, an edge leaving the current node is taken when its sum beats the best sum of
// the pass so far, and the walk goes on from its target within the same pass. After
// each pass the current node is added to the path text. The cost is the best sum of the
// last pass.
//
// Throws RouteError when node 12 will never be reached (its message says what the walk does
// instead, as WalkTrace words it), and when the walk examines a
// slot whose target is no node of the graph. The walk never gives up early: a walk that
// takes any number of passes to arrive gives its result.
//
// Every weight must lie within -MaxWeight to MaxWeight, as every table ReadEdgeList
// makes does; std::invalid_argument otherwise. That bound is what keeps the decision
// quick: with weights in the millions a walk can go round like an irrational rotation,
// its states repeating only after billions of passes.
TRouteResult WalkRoute(const TEdgeTable& edges);

} // namespace route
