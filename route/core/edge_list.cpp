#include "edge_list.h"

#include "errors.h"
#include "field.h"
#include "stored_line.h"

#include <algorithm>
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

// Where the field being converted stands, so that a failure can point at it.
struct FieldSpot
{
    int first = 0;
    int count = 0;
};

std::int32_t convertAt(const StoredLine& line, int first, int count, FieldSpot& spot)
{
    spot = {first, count};
    return ConvertField(line.field(first, count));
}

// The three rules of the reader, one line at a time. Each returns whether it found its
// field; a field found at its place that is no integer throws ConversionError. Within a
// line a later match overwrites an earlier one.
bool readSource(const StoredLine& line, std::int32_t& source, FieldSpot& spot)
{
    bool found = false;
    for (int p = 1; p <= StoredLine::Length; ++p) {
        if (!line.holds(p, ','))
            continue;
        if (p == 2)
            source = convertAt(line, 1, 1, spot);
        else if (p == 3)
            source = convertAt(line, 1, 2, spot);
        found = found || p == 2 || p == 3;
    }
    return found;
}

// The target is placed by the "=" alone, whatever the comma did: "10,2=" therefore
// reads ",2" and fails, and edges from two-digit to one-digit nodes cannot be written.
bool readTarget(const StoredLine& line, std::int32_t& target, FieldSpot& spot)
{
    bool found = false;
    for (int p = 1; p <= StoredLine::Length; ++p) {
        if (!line.holds(p, '='))
            continue;
        if (p == 4)
            target = convertAt(line, 3, 1, spot);
        else if (p == 5)
            target = convertAt(line, 3, 2, spot);
        else if (p == 6)
            target = convertAt(line, 4, 2, spot);
        found = found || (p >= 4 && p <= 6);
    }
    return found;
}

// A one-digit weight is told by the ";" after it; otherwise two characters are taken,
// which also covers a one-digit weight at the very end of the line (the NUL after it
// ends the field).
bool readWeight(const StoredLine& line, std::int32_t& weight, FieldSpot& spot)
{
    bool found = false;
    for (int p = 1; p <= StoredLine::Length; ++p) {
        if (!line.holds(p, '='))
            continue;
        const bool oneDigit = line.holds(p + 2, ';');
        weight = convertAt(line, p + 1, oneDigit ? 1 : 2, spot);
        found = true;
    }
    return found;
}

// Each rule over all lines before the next, so that the first failing field is found
// source fields first, then targets, then weights. `line` and `field` follow the reading,
// so that a failure can be placed.
TEdgeTable readList(const StoredLines& stored, std::size_t& line, LineReading::Field& field)
{
    TEdgeTable edges{};
    FieldSpot spot;
    field = LineReading::Field::Source;
    for (line = 0; line < EdgeSlots; ++line)
        readSource(stored[line], edges[line].Source, spot);
    field = LineReading::Field::Target;
    for (line = 0; line < EdgeSlots; ++line)
        readTarget(stored[line], edges[line].Target, spot);
    field = LineReading::Field::Weight;
    for (line = 0; line < EdgeSlots; ++line)
        readWeight(stored[line], edges[line].Weight, spot);
    return edges;
}

} // namespace

TEdgeTable ReadEdgeList(const std::vector<std::string>& lines)
{
    std::size_t line = 0;
    auto field = LineReading::Field::Source;
    return readList(storeLines(lines), line, field);
}

std::optional<ListError> FindListError(const std::vector<std::string>& lines)
{
    std::size_t line = 0;
    auto field = LineReading::Field::Source;
    try {
        readList(storeLines(lines), line, field);
    } catch (const ConversionError& error) {
        return ListError{line, field, error.what()};
    }
    return std::nullopt;
}

LineReading ReadEdgeLine(std::string_view line)
{
    const StoredLine stored(line);
    LineReading reading;
    auto field = LineReading::Field::Source;
    FieldSpot spot;
    try {
        reading.hasSource = readSource(stored, reading.edge.Source, spot);
        field = LineReading::Field::Target;
        reading.hasTarget = readTarget(stored, reading.edge.Target, spot);
        field = LineReading::Field::Weight;
        reading.hasWeight = readWeight(stored, reading.edge.Weight, spot);
    } catch (const ConversionError& error) {
        reading.error = error.what();
        reading.errorField = field;
        reading.errorFirst = spot.first;
        // Positions past the line read as NUL and end the field: only those on the line
        // can be pointed at.
        reading.errorCount =
            std::max(0, std::min(spot.first + spot.count - 1, stored.length()) - spot.first + 1);
    }
    for (int p = 1; p <= StoredLine::Length; ++p) {
        if (stored.holds(p, ','))
            reading.commaAt = reading.commaAt ? reading.commaAt : p;
        if (stored.holds(p, '='))
            reading.equalsAt = reading.equalsAt ? reading.equalsAt : p;
    }
    return reading;
}

} // namespace route
