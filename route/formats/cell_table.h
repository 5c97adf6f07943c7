#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace route {

// One row of a table file: its line in the file (from 1) and its cells, trimmed of
// spaces and of CSV quotes.
struct CellRow
{
    int line = 0;
    std::vector<std::string> cells;
};

// A table file split into rows and cells. The separator is told by the text: a ";"
// anywhere makes it ";", else a tab makes it tabs, else a "," makes it ",", else runs of
// spaces part the cells. Blank lines are left out, their numbers kept; a line of only
// separators is a row of empty cells.
struct CellTable
{
    enum class Separator { Semicolon, Tab, Comma, Spaces };
    Separator separator = Separator::Spaces;
    std::vector<CellRow> rows;

    // A decimal comma can stand in a number wherever the comma does not part cells, and
    // where it does, in a quoted cell ("7,0"): a comma left in a cell was quoted.
    bool decimalComma() const { return true; }
};
CellTable ReadCellTable(std::string_view text);

// What one cell holds as a weight.
struct CellNumber
{
    enum class Kind {
        NoEdge,   // empty, "-", "∞", "inf"
        Integer,  // "7", "-3", "7,0" with a decimal comma, "7.0"
        Fraction, // "2,5": a weight the edge list cannot hold
        Other,    // not a number at all
    };
    Kind kind = Kind::Other;
    std::int64_t value = 0; // an Integer's value; numbers past 18 digits are Other
};
CellNumber ReadCellNumber(std::string_view cell, bool decimalComma);

// Whether every cell of every row is a number or a «no edge» mark: a table that can only
// be a matrix or an edge list, whatever its shape.
bool HoldsOnlyNumbers(const CellTable& table);

// A node's name: an integer and nothing else.
bool ReadNodeName(std::string_view cell, std::int64_t& node);

} // namespace route
