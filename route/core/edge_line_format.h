#pragma once

#include "types.h"

#include <string>

namespace route {

// The line the reader takes back as exactly `edge`, in the fixed positions: "1,2=7;",
// "1,12=-5;", "10,12=31;" and, since the target is placed by the "=" alone, "10, 2=5;"
// for a two-digit node to a one-digit one. Nodes 1 to 12, weights -9 to 99.
std::string FormatEdgeLine(const TEdge& edge);

} // namespace route
