#pragma once

#include "dijkstra_trace.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace route {

// What a student typed into a cell of the practice table: a label as written on paper
// («22 / 2», «22/2», «0» for node 1, «∞», «-» or «inf» for no label), or why it is none.
// The error is said while the text stays in the cell for the student to mend.
struct LabelEntry
{
    NodeLabel label;   // when there is no error; predecessorSlot stays 0
    std::string error; // empty when the text is a label
    bool ok() const { return error.empty(); }
};
LabelEntry ReadLabelEntry(std::string_view text);

// The first column of a Dijkstra row: the number of the node made permanent, one of the
// table's columns. Empty text names no node (node 0) without an error. A number that is
// no column is told which nodes may be named: `choices`, the temporary ones with the
// smallest label.
struct NodeEntry
{
    std::int32_t node = 0;
    std::string error;
    bool ok() const { return error.empty(); }
};
NodeEntry ReadNodeEntry(std::string_view text, const std::vector<std::int32_t>& columns,
                        const std::vector<std::int32_t>& choices);

} // namespace route
