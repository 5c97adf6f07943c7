#pragma once

#include "dijkstra_trace.h"

#include <cstdint>
#include <vector>

namespace route {

// The graph a student practises on: its lines and the table the program draws for it,
// whose method and columns the practice keeps.
struct Practice
{
    TEdgeTable edges{};
    ShortestPathTrace trace;

    bool dijkstra() const { return trace.method == ShortestPathTrace::Method::Dijkstra; }
};
Practice MakePractice(const TEdgeTable& edges);

// A row as the student writes it: the node named permanent (Dijkstra; 0 when none is
// named or in a Bellman-Ford round) and every node's label. Only the distance and the
// predecessor count: nobody writes the line a label came over.
struct PracticeRow
{
    std::int32_t madePermanent = 0;
    NodeLabels labels{};
};

// Two labels as the table shows them: the same distance from the same node, or both ∞.
bool SameLabel(const NodeLabel& a, const NodeLabel& b);

// Where the table stands after the rows written so far, taken as the student wrote them:
// the next row is worked from here, so that one slip costs one row.
struct PracticeState
{
    NodeLabels labels{};
    NodeFlags permanent{};
    int rows = 0;          // rows written
    bool finished = false; // the algorithm makes no further row
};
PracticeState StartState();

// The row the algorithm makes from `previous`. In Dijkstra's algorithm any node with the
// smallest temporary label may be made permanent; the student's `named` node is taken
// where it is one of them (unless ties are strict), the smallest number otherwise.
// Bellman-Ford looks at every line in order, each with the labels already lowered in
// the same round.
struct AlgorithmStep
{
    std::vector<std::int32_t> choices; // the nodes that may be made permanent, ascending
    std::int32_t madePermanent = 0;
    std::vector<Relaxation> relaxations; // in line order
    NodeLabels labels{};                 // after the step
    NodeFlags permanent{};               // after the step
    // Bellman-Ford's checking round: its lines are looked at up to the first that would
    // still lower a label, and no label changes.
    bool check = false;
};
AlgorithmStep NextStep(const Practice& practice, const PracticeState& previous, std::int32_t named,
                       bool strictTies);

// The state after `row` is written below `previous`: its labels as written, the node it
// names added to the permanent ones.
PracticeState Advance(const Practice& practice, const PracticeState& previous,
                      const PracticeRow& row);

// The rows the algorithm makes from `state` to its end, ties to the smaller number.
std::vector<PracticeRow> CompleteFrom(const Practice& practice, PracticeState state);

// "Шаг 3" for a Dijkstra row from 0; "Раунд 3" for the third Bellman-Ford row written
// (round 0, the starting labels, is given).
std::string RowTitle(const Practice& practice, int row);

} // namespace route
