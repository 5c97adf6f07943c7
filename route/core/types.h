#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace route {

// One line of the edge list as the walk sees it; 0 means "not given".
struct TEdge
{
    std::int32_t Source = 0;
    std::int32_t Target = 0;
    std::int32_t Weight = 0;
};

inline bool operator==(const TEdge& a, const TEdge& b)
{
    return a.Source == b.Source && a.Target == b.Target && a.Weight == b.Weight;
}

inline bool operator!=(const TEdge& a, const TEdge& b)
{
    return !(a == b);
}

// Only the first 25 lines of an edge list take part in a run.
constexpr std::size_t EdgeSlots = 25;
using TEdgeTable = std::array<TEdge, EdgeSlots>;

struct TRouteResult
{
    std::string PathText; // node numbers separated by single spaces, at most 20 characters
    std::int32_t Cost = 0;
};

constexpr std::int32_t StartNode = 1;
constexpr std::int32_t GoalNode = 12;
constexpr std::int32_t NodeCount = 12;

// A node of the graph, as opposed to 0 (no node) or a number no table entry exists for.
constexpr bool IsNode(std::int32_t node)
{
    return node >= 1 && node <= NodeCount;
}

// The distance that stands for "not reached yet"; no sum at or above it is ever taken.
constexpr std::int32_t Unreached = 10000;

// The largest weight, either way, that a two-character field can hold ("99"; the reader
// gives -9 to 99). The walk takes no table beyond it.
constexpr std::int32_t MaxWeight = 99;

} // namespace route
