#pragma once

#include "imported_graph.h"
#include "weight_matrix.h"

#include <string_view>

namespace route {

// What the user chose for reading a graph file.
struct ImportOptions
{
    std::optional<std::int64_t> goal; // the file's node to write as node 12
    ZeroRule zero = ZeroRule::Auto;
};

// A table file read as what it is.
struct TableGraph
{
    enum class Kind { Matrix, EdgeList };
    Kind kind = Kind::Matrix;
    ImportedLines lines;
};

// Reads a CSV file as a weight matrix or as an edge list, told apart by which reading
// gives edge lines, never by a guess: a file that both readings take is refused with
// both named, and one that neither takes gets the error of the reading its shape fits.
TableGraph ReadGraphTable(std::string_view text, const ImportOptions& options);

// The same for a file that can only be a matrix.
TableGraph ReadMatrixFile(std::string_view text, const ImportOptions& options);

} // namespace route
