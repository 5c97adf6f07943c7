#pragma once

#include "dijkstra_trace.h"
#include "types.h"
#include "variant_checks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace route {

// An exercise: an edge list with one right table and one shortest path, the same for the
// same seed and options on every machine.
struct Variant
{
    std::uint64_t seed = 0;
    TEdgeTable edges{};             // slot k is line k; the slots past `lines` are empty
    std::vector<std::string> lines; // in the fixed positions, each read back as its slot
    ShortestPathTrace trace;        // the key's table
    VariantMeasures measures;
};

// Draws graphs from `seed` until one passes FindVariantFault; std::runtime_error when none
// does within a bounded number of tries (never seen for the three difficulties).
Variant GenerateVariant(std::uint64_t seed, const VariantOptions& options);

// The seeds of a set's variants: six-digit numbers a teacher can read out, all different,
// the k-th depending on `setSeed` and k alone, so that a variant can be made again on its
// own from its seed.
std::vector<std::uint64_t> VariantSeeds(std::uint64_t setSeed, std::size_t count);

} // namespace route
