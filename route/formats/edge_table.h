#pragma once

#include "cell_table.h"
#include "imported_graph.h"

namespace route {

// Reads an edge list as a table: a row "from;to;weight" per edge, in the file's order,
// under a header row or none (a first row whose first cell is no number is the header).
// A header «№;откуда;куда;вес» («No.;from;to;weight», «#;…») heads a column of row
// numbers, which is left unread; under a header that names the columns, in whatever
// language, empty cells after a row's last are no cells.
// Throws ImportError naming the line and column of a row that is no edge.
ImportedGraph ReadEdgeTable(const CellTable& table);

// Whether every row but a header has the three cells of an edge.
bool HasEdgeTableShape(const CellTable& table);

// Whether the first row names the three columns in words («откуда;куда;вес»,
// «from;to;weight»): a table that no matrix can be.
bool HasEdgeTableHeader(const CellTable& table);

} // namespace route
