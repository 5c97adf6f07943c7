#include "edge_list.h"

#include "field.h"
#include "stored_line.h"

#include <array>

namespace route {
namespace {

using StoredLines = std::array<StoredLine, EdgeSlots>;

StoredLines storeLines(const std::vector<std::string>& lines)
{
    StoredLines stored; // a line the list does not have reads as empty
    for (std::size_t k = 0; k < EdgeSlots && k < lines.size(); ++k)
        stored[k] = StoredLine(lines[k]);
    return stored;
}

} // namespace

TEdgeTable ReadEdgeList(const std::vector<std::string>& lines)
{
    const StoredLines stored = storeLines(lines);
    TEdgeTable edges{};

    // Three passes over all lines, in this order, so that the first failing field is
    // found source fields first, then targets, then weights. Within a line a later match
    // overwrites an earlier one.
    for (std::size_t k = 0; k < EdgeSlots; ++k) {
        for (int p = 1; p <= StoredLine::Length; ++p) {
            if (!stored[k].holds(p, ','))
                continue;
            if (p == 2)
                edges[k].Source = ConvertField(stored[k].field(1, 1));
            else if (p == 3)
                edges[k].Source = ConvertField(stored[k].field(1, 2));
        }
    }

    // The target is placed by the "=" alone, whatever the comma did: "10,2=" therefore
    // reads ",2" and fails, and edges from two-digit to one-digit nodes cannot be written.
    for (std::size_t k = 0; k < EdgeSlots; ++k) {
        for (int p = 1; p <= StoredLine::Length; ++p) {
            if (!stored[k].holds(p, '='))
                continue;
            if (p == 4)
                edges[k].Target = ConvertField(stored[k].field(3, 1));
            else if (p == 5)
                edges[k].Target = ConvertField(stored[k].field(3, 2));
            else if (p == 6)
                edges[k].Target = ConvertField(stored[k].field(4, 2));
        }
    }

    // A one-digit weight is told by the ";" after it; otherwise two characters are taken,
    // which also covers a one-digit weight at the very end of the line (the NUL after it
    // ends the field).
    for (std::size_t k = 0; k < EdgeSlots; ++k) {
        for (int p = 1; p <= StoredLine::Length; ++p) {
            if (!stored[k].holds(p, '='))
                continue;
            const bool oneDigit = stored[k].holds(p + 2, ';');
            edges[k].Weight = ConvertField(stored[k].field(p + 1, oneDigit ? 1 : 2));
        }
    }
    return edges;
}

} // namespace route
