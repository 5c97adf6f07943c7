#pragma once

#include "dijkstra_trace.h"

#include <string>

namespace route {

// What an exercise asks, in one paragraph: the shortest path by the table's algorithm (its
// rows and cells said as the sheet's table has them), then the greedy walk. The printed
// sheet and the learning platform's question say the same.
std::string ExerciseTask(const ShortestPathTrace& trace);

} // namespace route
