#pragma once

#include "types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace route {

// Reads the edge table from the lines of an edge list ("1,2=7;" gives 1 -> 2 costing 7).
// Slot k comes from line k; lines past the 25th are never looked at and missing lines
// read as empty. The reader finds fields by fixed character positions, not by tokens:
// a line that fits no position leaves its fields 0, while a field found at its position
// that is no integer throws ConversionError.
TEdgeTable ReadEdgeList(const std::vector<std::string>& lines);

// What the reader makes of one line on its own.
struct LineReading
{
    TEdge edge;             // the slot the line gives; fields not found stay 0
    bool hasSource = false; // a comma at position 2 or 3
    bool hasTarget = false; // an "=" at position 4, 5 or 6
    bool hasWeight = false; // an "=" anywhere in the first 8 characters
    // The conversion message of the line's first failing field, in the reader's order
    // (source, target, weight). ReadEdgeList may fail on another line's field first: it
    // reads the sources of all 25 lines, then the targets, then the weights, so a target
    // on a later line fails before a weight here (FindListError says which).
    std::optional<std::string> error;
    enum class Field { Source, Target, Weight };
    Field errorField = Field::Source; // which field the error is about, when there is one
    int errorFirst = 0;               // its characters on the line: positions from 1
    int errorCount = 0;
    int commaAt = 0;  // the first "," among the first 8 characters; 0 when there is none
    int equalsAt = 0; // the first "=" likewise

    // The line names a node at either end, so it is an edge of the graph (perhaps to a
    // node outside it, 0 for a target not given).
    bool givesEdge() const { return !error && (hasSource || hasTarget); }
};
LineReading ReadEdgeLine(std::string_view line);

// The field ReadEdgeList fails on: the first that is no integer, reading the sources of
// all 25 lines first, then the targets, then the weights.
struct ListError
{
    std::size_t line = 0; // from 0
    LineReading::Field field = LineReading::Field::Source;
    std::string message; // what ReadEdgeList throws
};
// Nothing when ReadEdgeList reads the list.
std::optional<ListError> FindListError(const std::vector<std::string>& lines);

} // namespace route
