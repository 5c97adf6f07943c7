#pragma once

#include "types.h"

#include <string>
#include <vector>

namespace route {

// Reads the edge table from the lines of an edge list ("1,2=7;" gives 1 -> 2 costing 7).
// Slot k comes from line k; lines past the 25th are never looked at and missing lines
// read as empty. The reader finds fields by fixed character positions, not by tokens:
// a line that fits no position leaves its fields 0, while a field found at its position
// that is no integer throws ConversionError.
TEdgeTable ReadEdgeList(const std::vector<std::string>& lines);

} // namespace route
