#pragma once

#include "dijkstra_trace.h"
#include "types.h"

#include <cstdint>
#include <string>

namespace route {

enum class Difficulty { Easy, Medium, Hard };

struct VariantOptions
{
    Difficulty difficulty = Difficulty::Medium;
    bool negative = false;    // a negative weight within reach: the key is Bellman-Ford's
    bool walkDiffers = false; // the greedy walk arrives dearer than the shortest path
};

// What a difficulty asks of a variant.
struct DifficultyRange
{
    int minNodes;
    int maxNodes;
    int minEdges;
    int maxEdges;
    int maxWeight;
    int minImprovements; // labels set or lowered over the whole table
    int minLowered;      // labels lowered after they were set: a worse way found first
    int minNonImproving; // sums looked at that change no label
};
DifficultyRange RangeOf(Difficulty difficulty);

// How hard the table is to fill in, in the numbers the answer key gives.
struct VariantMeasures
{
    int nodes = 0;        // the table's columns
    int steps = 0;        // its rows: Dijkstra's steps or Bellman-Ford's rounds, row 0 included
    int improvements = 0; // sums that set or lowered a label
    int lowered = 0;      // of those, sums that lowered a label already set
    int nonImproving = 0; // sums that changed nothing
    int pathEdges = 0;    // edges on the shortest path
};
VariantMeasures Measure(const ShortestPathTrace& trace);

// Why a table is no variant, in a few words for tests and logs; empty when it is one: node
// 12 within reach of node 1 over nodes 1 to 12, the difficulty's node count and measures,
// one cheapest path, no two temporary labels equal at any step of Dijkstra's and no sum
// equal to the label it is compared with (either makes two tables right), the walk as
// asked. `trace` must be the table's.
std::string FindVariantFault(const TEdgeTable& edges, const ShortestPathTrace& trace,
                             const VariantOptions& options);

} // namespace route
