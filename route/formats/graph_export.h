#pragma once

#include "types.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace route {

// An edge list that a graph file cannot hold as it is; what() names its lines and why.
class ExportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An edge of the edge list and its line, from 1.
struct ListedEdge
{
    std::size_t line = 0;
    TEdge edge;
};

// The edges the first 25 lines give, in their order. A field that is no number throws
// ConversionError, as Execute would; an edge to or from a node outside 1–12 throws
// ExportError naming its line, since no graph file names such a node.
std::vector<ListedEdge> ListedEdges(const std::vector<std::string>& lines);

// The weight matrix as CSV for a spreadsheet: nodes 1–12 named in a header row and
// column, ";" between cells, an empty cell where there is no edge, a self-loop on the
// diagonal. Throws ExportError for two edges between the same nodes (one cell cannot hold
// both) and for a self-loop of weight 0 (a 0 on the diagonal is no edge).
std::string WriteWeightMatrixCsv(const std::vector<ListedEdge>& edges);

// The edge list as CSV: a header row in the interface's language («откуда;куда;вес»,
// "from;to;weight"), then "from;to;weight" in the list's order.
std::string WriteEdgeTableCsv(const std::vector<ListedEdge>& edges);

// The edge list in Graphviz's language, each weight as the edge's label, node 12 named
// last so that a list that never reaches it still reads back with node 12 as the goal.
std::string WriteDot(const std::vector<ListedEdge>& edges);

// The order the edges come back in when the file is read: a matrix gives them row by
// row; Graphviz groups them by source node and, out of one node, by target node, the
// nodes in the order the file first names them, parallel edges in the file's order. Each
// entry is an index into `edges`.
std::vector<std::size_t> MatrixReadingOrder(const std::vector<ListedEdge>& edges);
std::vector<std::size_t> DotReadingOrder(const std::vector<ListedEdge>& edges);

} // namespace route
