#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace route {

// A graph file that cannot become an edge list; what() names the place in the file and
// why, in the user's words («Строка 3, столбец 2: вес 150 не помещается в два знака»).
class ImportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A file that reads as two different graphs: what() names both readings and how to
// tell the file which is meant.
class TwofoldReading : public ImportError
{
public:
    using ImportError::ImportError;
};

// One edge as a graph file gives it, before anything is checked against what an edge
// line can hold: the numbers are kept whole so that the message can quote them.
struct ImportedEdge
{
    std::int64_t source = 0;
    std::int64_t target = 0;
    std::int64_t weight = 0;
    std::string place; // «Строка 3, столбец 2», where an error about this edge points
};

// What a matrix, a CSV edge list or a DOT file holds, edges in the order the lines of the
// edge list will take them.
struct ImportedGraph
{
    std::vector<ImportedEdge> edges;
    // The nodes a matrix or DOT file names, in its order; the last of them stands for
    // node 12 when the file has no node 12. Empty for an edge list, whose nodes are
    // written as they are.
    std::vector<std::int64_t> nodes;
    std::vector<std::string> notes; // how the file was read, for the user
};

// The edge list lines of an imported graph and what the user is told about them.
struct ImportedLines
{
    std::vector<std::string> lines;
    std::vector<std::string> notes;
    std::int64_t goal = 12; // the file's node written as node 12
};

// The fixed-position lines of `graph`, one edge a line. `goal`, a node of the file, is
// written as node 12 (and node 12, if the file has one, as `goal`); without it a
// matrix's or DOT file's last node is, where node 12 is not in it. Throws ImportError for
// what no edge list can hold: a node outside 1–12, a weight outside −9…99, more than 25
// edges, or a goal the file does not have.
ImportedLines WriteImportedLines(const ImportedGraph& graph,
                                 std::optional<std::int64_t> goal = std::nullopt);

// «Строка 3, столбец 2», as the messages name a cell; both from 1.
std::string CellPlace(int line, int column);

} // namespace route
