#pragma once

#include "types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace route {

// A node's label as a student writes it in the table: the distance found so far and the
// node it came from. Node 1 starts with 0 and no predecessor, every other node unreached.
struct NodeLabel
{
    bool reached = false;
    std::int64_t distance = 0;       // when reached
    std::int32_t predecessor = 0;    // 0 for node 1 at the start, and for an unreached node
    std::size_t predecessorSlot = 0; // the line the label came over, when there is a predecessor
};

inline bool operator==(const NodeLabel& a, const NodeLabel& b)
{
    return a.reached == b.reached && a.distance == b.distance && a.predecessor == b.predecessor &&
           a.predecessorSlot == b.predecessorSlot;
}

inline bool operator!=(const NodeLabel& a, const NodeLabel& b)
{
    return !(a == b);
}

// Indexed by node number; entry 0 is unused.
using NodeLabels = std::array<NodeLabel, NodeCount + 1>;
using NodeFlags = std::array<bool, NodeCount + 1>;

// One slot looked at from a node with a finite label: the candidate d(source) + weight
// against the target's label. Only a strictly smaller sum changes the label, so of two
// equally cheap ways the first found stays.
struct Relaxation
{
    std::size_t slot;
    std::int32_t source;
    std::int32_t target;
    std::int32_t weight;
    std::int64_t sourceDistance;
    std::int64_t candidate;
    NodeLabel before; // the target's label when the slot was looked at
    bool improved;
};

// A row of the table: a step of Dijkstra's algorithm or a round of Bellman-Ford.
struct TraceStep
{
    int number; // from 0
    // Dijkstra: the node made permanent by this step (node 1 in step 0). Bellman-Ford
    // makes no node permanent.
    std::int32_t madePermanent = 0;
    std::vector<Relaxation> relaxations; // in line order
    NodeLabels labels{};                 // after the step
    NodeFlags permanent{};               // after the step
    bool changed = false;                // some label improved
    // Bellman-Ford's checking round, after as many rounds as node 1 reaches other nodes:
    // its slots are looked at as in a round, up to the first that would still lower a
    // label, and no label is written. Such a slot shows a cycle of negative total.
    bool check = false;
    bool stillLowers = false;
};

struct TraceResult
{
    enum class Kind {
        Found,
        NoPath,        // node 12 cannot be reached from node 1
        NegativeCycle, // a cycle of negative total lies on a way from 1 to 12
    };
    Kind kind = Kind::NoPath;
    std::vector<std::int32_t> nodes;    // the predecessor chain from 1 to 12, when found
    std::vector<std::size_t> pathSlots; // the line of each of its steps (not "slots": a Qt keyword)
    std::int64_t cost = 0;

    // Bellman-Ford whose checking round found a slot that still lowers a label: a cycle of
    // negative total, in the direction of its slots, from its smallest node, first node
    // repeated last. Where one lies on a way from 1 to 12 it is FindShortestPath's, so that
    // every sentence names the same one. Named also when none leads to node 12: the path to
    // node 12, if node 12 can be reached at all, is then still found.
    std::vector<std::int32_t> cycle;
    std::vector<std::size_t> cycleSlots;
    std::int64_t cycleCost = 0;

    // FindShortestPath's path (the one the picture shows) when it is as cheap but not the
    // same as the predecessor chain; empty otherwise.
    std::vector<std::int32_t> otherNodes;
    std::vector<std::size_t> otherSlots;
};

// The shortest path from node 1 to node 12 worked out as a student traces it by hand,
// over the slots whose nodes both lie in 1 to 12: Dijkstra's algorithm where no negative
// weight can be reached from node 1, Bellman-Ford otherwise.
struct ShortestPathTrace
{
    enum class Method { Dijkstra, BellmanFord };
    Method method = Method::Dijkstra;
    // The first line, from 0, with a negative weight on a slot leaving a node reachable
    // from node 1: the reason for Bellman-Ford.
    std::optional<std::size_t> negativeSlot;
    // The table's columns: 1, 12 and every node in 1 to 12 that a slot names.
    std::vector<std::int32_t> nodes;
    std::vector<TraceStep> steps; // at least one: step or round 0
    // Bellman-Ford: the rounds that may lower labels, one fewer than the nodes node 1
    // reaches; the round after them, if the search gets there, is the check.
    int rounds = 0;
    TraceResult result;
};

ShortestPathTrace TraceShortestPath(const TEdgeTable& edges);

} // namespace route
