#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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
        Unreadable, // a field at its position that is no integer: Execute fails on it
        PastLimit,  // after the 25th line: never read
    };
    Kind kind = Kind::Empty;
    int readLength = 0; // characters the reader looks at; the rest of the line never counts
    int errorFirst = 0; // Unreadable: the field's characters, positions from 1
    int errorCount = 0;
    std::string explanation;
};

// `index` counts lines from 0, as the slots do.
LineAccount AccountForLine(std::string_view line, std::size_t index);

} // namespace route
