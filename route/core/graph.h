#pragma once

#include "types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace route {

// One line of the edge list that names a node at either end.
struct GraphEdge
{
    std::size_t slot; // the line, from 0
    std::int32_t source;
    std::int32_t target;
    std::int32_t weight;
};

// The graph an edge list describes as it stands, for drawing while it is typed: every
// line is read on its own, so a line whose field is no integer is left out instead of
// failing the whole list.
struct EdgeListGraph
{
    std::vector<std::int32_t> nodes; // ascending: 1 and 12 always, every node a line names
    std::vector<GraphEdge> edges;    // in line order
    TEdgeTable table{};              // the slots, a line left out reading as empty
};

// Reads the first 25 lines as the edge list reader does.
EdgeListGraph ReadGraph(const std::vector<std::string>& lines);

} // namespace route
