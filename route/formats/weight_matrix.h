#pragma once

#include "cell_table.h"
#include "imported_graph.h"

namespace route {

// What a 0 off the diagonal of a weight matrix means. Course books write 0 for «no
// edge»; a matrix that marks missing edges otherwise (empty, "-", "∞") means a 0 it
// holds as a weight.
enum class ZeroRule {
    Auto,   // as the matrix's own marks say: no edge, unless it marks missing edges otherwise
    NoEdge, // 0 is no edge
    Weight, // 0 is an edge of weight 0
};

// Reads a square weight matrix: row i, column j is the edge i → j. Its nodes are 1…N, or
// named by a header row and column (either alone tells itself by the shape: one row or
// one column more than the other). A 0 on the diagonal is never an edge; any other
// weight there is a self-loop. Edges come row by row from the top, each row left to
// right. Throws ImportError, naming the line and column, for a matrix that is not square,
// a cell that is no weight, a fractional weight or a node name that is no number.
ImportedGraph ReadWeightMatrix(const CellTable& table, ZeroRule zero = ZeroRule::Auto);

// Whether the table has a weight matrix's shape: as many rows as columns, a header
// row or column aside.
bool HasMatrixShape(const CellTable& table);

} // namespace route
