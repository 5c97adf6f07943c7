#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace route {

// What the reader makes of one line of the edge list, in words for the user: the
// explanation shown over the line as it is typed.
struct LineAccount
{
    enum class Kind {
        Empty,
        Edge,       // a source and a target
        PartEdge,   // a source or a target, not both
        NoEdge,     // something typed, nothing at the reader's positions
        Unreadable, // a field at its position that is no integer: Execute fails, on it or on
                    // another line's field that the reader meets first
        PastLimit,  // after the 25th line: never read
    };
    Kind kind = Kind::Empty;
    int readLength = 0; // characters the reader looks at; the rest of the line never counts
    int errorFirst = 0; // Unreadable: the field's characters, positions from 1
    int errorCount = 0;
    std::string explanation;
};

// Line `index` of `lines` (from 0, as the slots count). The other lines matter only to
// an unreadable field: whether Execute fails on it or on a field read before it.
// An index past the list's end reads as an empty line.
LineAccount AccountForLine(const std::vector<std::string>& lines, std::size_t index);

} // namespace route
