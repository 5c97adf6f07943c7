// What the route computation says about a list, in English with its numbers: the walk's
// passes and why it never ends, the shortest path in words, Dijkstra's steps and
// Bellman–Ford's rounds, each line's account, the pseudocode and the edits' refusals.
#include "route/explain/pseudocode.h"
#include "route/route.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using route::ReadEdgeList;
using route::TraceShortestPath;
using Lines = std::vector<std::string>;

const Lines TenEdgeExample = {"1,2=7;",  "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;",
                              "3,4=11;", "3,6=2;", "4,5=6;",  "5,12=9;", "6,5=9;"};
const Lines NegativeEdge = {"1,2=4;", "1,3=2;", "3,2=-3;", "2,12=1;"};
const Lines NegativeCycle = {"1,2=1;", "2,3=-2;", "3,2=1;", "2,12=1;"};

// Every note beside the pseudocode's lines, one after the other.
std::string notesOf(const route::PseudocodeView& view)
{
    std::string notes;
    for (const std::string& note : view.notes) {
        if (!note.empty())
            notes += (notes.empty() ? "" : " | ") + note;
    }
    return notes;
}

TEST(ExplainInEnglish, WalkVerdicts)
{
    const struct
    {
        Lines lines;
        const char* reason;
    } cases[] = {
        {{"1,2=-1", "2,1=-1", "2,12=5;"},
         "The walk never reaches node 12: it goes round the cycle 1 → 2 → 1 (sum of weights -2). "
         "Going round the cycle does not raise the distances, so the walk never ends"},
        {{"1,2=1;", "2,1=1;", "2,12=5;"},
         "The walk stops at node 2: no edge out of it gives a sum below 10000. The following "
         "passes take no edge either: they do not lower the distance of node 2"},
        {{"1,2=1;"},
         "Node 12 cannot be reached from node 1: no path from node 1 leads to it. The walk stops "
         "at node 2: no edge leaves it. The following passes take no edge either: they do not "
         "lower the distance of node 2"},
        {{"1,2=74;", "2,1=55;", "2,2=70;", "1,1=0;"},
         "Node 12 cannot be reached from node 1: no path from node 1 leads to it. The walk never "
         "reaches node 12: it goes round the cycle 1 → 1 (sum of weights 0). After pass 102 the "
         "walk is in the same state as after pass 101 (node 1, distance 9950): from there on the "
         "passes repeat without end"},
        {{"1,2=1;", "2,13=1;"}, "Line 2: node 13 is outside the range 1 to 12"},
    };
    for (const auto& c : cases) {
        const route::WalkTrace trace(ReadEdgeList(c.lines));
        EXPECT_EQ(trace.verdict().reason, c.reason) << c.lines.front();
    }
}

// A pass of the walk beside the greedy pseudocode: the sums it writes, the slots it takes,
// the node it ends on and, at node 12, the cost. In pass 1 line 3 writes 8 but is not taken,
// 8 being no less than the pass's best, 7.
TEST(ExplainInEnglish, WalkPasses)
{
    const route::WalkTrace trace(ReadEdgeList({"1,2=7;", "1,3=5;", "2,12=1;", "3,12=4;"}));
    ASSERT_EQ(trace.passCount(), 2u);
    EXPECT_EQ(notesOf(route::PassPseudocode(trace.pass(1), false)),
              "pass 1 | line 1: d[2] = 7; line 3: d[12] = 8 | line 1: 7 < 10000 → node 2 | node 2");
    EXPECT_EQ(notesOf(route::PassPseudocode(trace.pass(2), true)),
              "pass 2 | line 3: d[12] = 8 | line 3: 8 < 10000 → node 12 | node 12 | cost 8");
}

TEST(ExplainInEnglish, ShortestPathInWords)
{
    const struct
    {
        Lines lines;
        const char* said;
    } cases[] = {
        {TenEdgeExample, "Shortest path: 1 3 6 5 12, cost 29"},
        {NegativeCycle, "The shortest path is not defined: there is a negative cycle 2 → 3 → 2 "
                        "(sum of weights -1)"},
        {{"1,2=3;", "3,12=1;"}, "There is no path from node 1 to node 12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(route::DescribeShortestPath(route::FindShortestPath(ReadEdgeList(c.lines))),
                  c.said)
            << c.lines.front();
}

// Each kind of step and round, with the sentence the step window shows and the legend's
// headline.
TEST(ExplainInEnglish, StepsAndRounds)
{
    const struct
    {
        const char* name;
        Lines lines;
        std::size_t step;
        const char* sentence;
        const char* headline;
    } cases[] = {
        {"first step", TenEdgeExample, 0,
         "Step 0: d(1) = 0, all other labels ∞; node 1 becomes permanent, d = 0. Line 1: 1 → 2, "
         "0 + 7 = 7 < ∞ — the label of node 2 is lowered to 7\u00A0/\u00A01. Line 2: 1 → 3, 0 + 9 "
         "= 9 < ∞ — the label of node 3 is lowered to 9\u00A0/\u00A01. Line 3: 1 → 6, 0 + 14 = 14 "
         "< ∞ — the label of node 6 is lowered to 14\u00A0/\u00A01.",
         "Step 0: node 1 becomes permanent, d = 0"},
        {"kept and lowered", TenEdgeExample, 1,
         "Step 1: node 2 becomes permanent, d = 7. Line 4: 2 → 3, 7 + 10 = 17 ≥ 9 — the label of "
         "node 3 stays 9\u00A0/\u00A01. Line 5: 2 → 4, 7 + 15 = 22 < ∞ — the label of node 4 is "
         "lowered to 22\u00A0/\u00A02.",
         "Step 1: node 2 becomes permanent, d = 7"},
        // Nodes 4 and 5 both stand at 20: the tie goes to the smaller number, and the equal
        // sum keeps node 5's label.
        {"tie", TenEdgeExample, 4,
         "Step 4: node 4 becomes permanent, d = 20. Line 8: 4 → 5, 20 + 6 = 26 ≥ 20 — the label "
         "of node 5 stays 20\u00A0/\u00A06.",
         "Step 4: node 4 becomes permanent, d = 20"},
        {"goal", TenEdgeExample, 6,
         "Step 6: node 12 becomes permanent, d = 29. Shortest path: 1 3 6 5 12, cost 29",
         "Step 6: node 12 becomes permanent, d = 29"},
        {"self-loop",
         {"1,1=0;", "1,12=4;"},
         0,
         "Step 0: d(1) = 0, all other labels ∞; node 1 becomes permanent, d = 0. Line 1: 1 → 1, "
         "0 + 0 = 0 ≥ 0 — node 1 is already permanent. Line 2: 1 → 12, 0 + 4 = 4 < ∞ — the label "
         "of node 12 is lowered to 4\u00A0/\u00A01.",
         "Step 0: node 1 becomes permanent, d = 0"},
        {"node 12 unreachable",
         {"1,2=1;", "2,1=0;"},
         1,
         "Step 1: node 2 becomes permanent, d = 1. Line 2: 2 → 1, 1 + 0 = 1 ≥ 0 — node 1 is "
         "already permanent. No tentative node with a finite label is left. There is no path "
         "from node 1 to node 12",
         "Step 1: node 2 becomes permanent, d = 1"},
        {"no edge out of node 1",
         {},
         0,
         "Step 0: d(1) = 0, all other labels ∞; node 1 becomes permanent, d = 0. No edge leaves "
         "node 1. No tentative node with a finite label is left. There is no path from node 1 to "
         "node 12",
         "Step 0: node 1 becomes permanent, d = 0"},
        {"round 0", NegativeEdge, 0, "Round 0: d(1) = 0, all other labels ∞.",
         "Round 0: d(1) = 0, all other labels ∞"},
        {"round lowering labels", NegativeEdge, 1,
         "Round 1: Line 1: 1 → 2, 0 + 4 = 4 < ∞ — the label of node 2 is lowered to "
         "4\u00A0/\u00A01. Line 2: 1 → 3, 0 + 2 = 2 < ∞ — the label of node 3 is lowered to "
         "2\u00A0/\u00A01. Line 3: 3 → 2, 2 + (-3) = -1 < 4 — the label of node 2 is lowered to "
         "-1\u00A0/\u00A03. Line 4: 2 → 12, -1 + 1 = 0 < ∞ — the label of node 12 is lowered to "
         "0\u00A0/\u00A02.",
         "Round 1: the labels of nodes 2, 3, 12 are lowered"},
        {"quiet round", NegativeEdge, 2,
         "Round 2: no label changed — the calculation is over. Shortest path: 1 3 2 12, cost 0",
         "Round 2: no label changed"},
        {"one label lowered",
         {"1,3=-1;", "3,12=1;", "1,2=1;", "2,3=-3;"},
         2,
         "Round 2: Line 2: 3 → 12, -2 + 1 = -1 < 0 — the label of node 12 is lowered to "
         "-1\u00A0/\u00A03.",
         "Round 2: the label of node 12 is lowered"},
        {"negative cycle", NegativeCycle, 4,
         "Round 4 (check): Line 2: 2 → 3, -2 + (-2) = -4 < -3 — edge 2 → 3 still lowers the "
         "label — a negative cycle. The shortest path is not defined: there is a negative cycle "
         "2 → 3 → 2 (sum of weights -1)",
         "Round 4 (check): edge 2 → 3 still lowers the label — a negative cycle"},
        {"check finds nothing",
         {"3,12=1;", "2,3=-1;", "1,2=1;"},
         4,
         "Round 4 (check): no edge lowers a label — there is no negative cycle. Shortest path: "
         "1 2 3 12, cost 1",
         "Round 4 (check): no edge lowers a label"},
        {"negative self-loop aside",
         {"1,12=5;", "1,4=1;", "4,4=-1;"},
         3,
         "Round 3 (check): Line 3: 4 → 4, -1 + (-1) = -2 < -1 — edge 4 → 4 still lowers the "
         "label — a negative cycle. The negative cycle 4 → 4 (sum of weights -1) does not lead "
         "to node 12. Shortest path: 1 12, cost 5",
         "Round 3 (check): edge 4 → 4 still lowers the label — a negative cycle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const route::ShortestPathTrace trace = TraceShortestPath(ReadEdgeList(c.lines));
        ASSERT_LT(c.step, trace.steps.size());
        EXPECT_EQ(route::DescribeStep(trace, c.step), c.sentence);
        EXPECT_EQ(route::StepHeadline(trace, c.step), c.headline);
    }
}

TEST(ExplainInEnglish, MethodAndEquallyCheapPaths)
{
    EXPECT_EQ(route::DescribeMethod(TraceShortestPath(ReadEdgeList(TenEdgeExample))),
              "The edges reachable from node 1 have no negative weights: Dijkstra's algorithm");
    EXPECT_EQ(route::DescribeMethod(TraceShortestPath(ReadEdgeList(NegativeEdge))),
              "Negative weight on line 3: Dijkstra's algorithm does not apply, so Bellman–Ford "
              "is used");
    const struct
    {
        Lines lines;
        const char* said;
    } ties[] = {
        {{"1,2=0;", "2,3=0;", "3,12=3;", "1,4=1;", "4,12=2;"},
         "Shortest path: 1 2 3 12, cost 3; the path in the picture, 1 4 12, costs the same"},
        // Bellman–Ford lowers node 12 over line 3; the picture takes the first of the two
        // parallel lines.
        {{"2,12=2;", "1,2=1;", "2,12=2;", "1,4=-1;"},
         "Shortest path: 1 2 12, cost 3; the path in the picture goes through the same nodes "
         "along lines 2, 1 and costs the same"},
    };
    for (const auto& c : ties)
        EXPECT_EQ(route::DescribeTraceResult(TraceShortestPath(ReadEdgeList(c.lines))), c.said);
}

// The lines that give no edge, or not the edge meant, and why.
TEST(ExplainInEnglish, LineAccount)
{
    const struct
    {
        Lines lines;
        std::size_t index;
        const char* said;
    } cases[] = {
        {{"1,2=7;"}, 0, "Edge 1 → 2, weight 7"},
        {{"10,11=15;"}, 0, "Edge 10 → 11, weight 15. Characters after the 8th are not read"},
        {{}, 0, "Empty line: no edge"},
        {Lines(26, "1,2=7;"), 25, "Lines after the 25th take no part in the calculation"},
        {{"1.2=7;"},
         0,
         "Incomplete edge: target node 2, weight 7, the source node is not read (there is no "
         "comma among the first 8 characters). The walk does not consider this line"},
        {{"     1,2=5"},
         0,
         "No edge: the comma is character 7, but it must be character 2 or 3; there is no equals "
         "sign among the first 8 characters. Characters after the 8th are not read"},
        {{"13,5"},
         0,
         "Incomplete edge: source node 13, the target node is not read (there is no equals sign "
         "among the first 8 characters)"},
        {{"      =5"},
         0,
         "No edge: there is no comma among the first 8 characters; the equals sign is character "
         "7, but it must be character 4, 5 or 6. The weight 5 is read, but without nodes it is "
         "not used"},
        {{"1,2,=7;"},
         0,
         "The “target node” field does not read as a number: '2,' is not a valid integer value. "
         "“Execute” will stop with this error"},
        {{"3,5"},
         0,
         "Incomplete edge: source node 3, the target node is not read (there is no equals sign "
         "among the first 8 characters). Node 0 is outside the range 1 to 12: the calculation "
         "will stop at this line if a pass reaches it while the walk is at node 3"},
        {{"1,13=5;"},
         0,
         "Edge 1 → 13, weight 5; node 13 is outside the graph (nodes 1–12): the calculation will "
         "stop at this line: the very first pass reaches it while the walk is at node 1"},
        {{"13,10=5;"},
         0,
         "Edge 13 → 10, weight 5; node 13 is outside the graph (nodes 1–12): the walk does not "
         "consider this edge"},
        {{"1,2=5;", "1,13=5;", "2,12=1;"},
         1,
         "Edge 1 → 13, weight 5; node 13 is outside the graph (nodes 1–12): the calculation will "
         "stop at this line if a pass reaches it while the walk is at node 1 (the edge out "
         "of node 1 on line 1, higher up the list, may take it elsewhere first)"},
        {{"2,12=1;", "2,3=1;", "1,2=5;", "2,13=1;"},
         3,
         "Edge 2 → 13, weight 1; node 13 is outside the graph (nodes 1–12): the calculation will "
         "stop at this line if a pass reaches it while the walk is at node 2 (the edges out "
         "of node 2 on lines 1, 2, higher up the list, may take it elsewhere first)"},
        {{"10,2=3;"},
         0,
         "The “target node” field does not read as a number: ',2' is not a valid integer value. "
         "“Execute” will stop with this error. An edge from a two-digit node to a one-digit node "
         "is written with a space before the target: “10, 2=3;”"},
        {{"1,2=zz", "a,2=7;"},
         0,
         "The “weight” field does not read as a number: 'zz' is not a valid integer value. "
         "“Execute” will stop earlier, at the error in the “source node” field of line 2 ('a' is "
         "not a valid integer value): the source nodes of all lines are read first, then the "
         "target nodes, then the weights"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(route::AccountForLine(c.lines, c.index).explanation, c.said)
            << (c.index < c.lines.size() ? c.lines[c.index] : std::string("(none)"));
}

TEST(ExplainInEnglish, PseudocodeLines)
{
    using route::Pseudocode;
    EXPECT_EQ(route::text::Title(Pseudocode::Dijkstra), "Dijkstra's algorithm");
    EXPECT_EQ(route::text::Title(Pseudocode::BellmanFord), "Bellman–Ford algorithm");
    EXPECT_EQ(route::text::Title(Pseudocode::GreedyWalk), "Greedy walk (“Execute”)");
    EXPECT_EQ(route::text::Lines(Pseudocode::Dijkstra),
              (Lines{
                  "d[1] ← 0; d[v] ← ∞ for every other node",
                  "while a tentative node has a finite label:",
                  "    u ← the tentative node with the smallest d; make u permanent",
                  "    if u = 12: stop",
                  "    for each line u,v=w in order:",
                  "        d[v] ← min(d[v], d[u] + w)",
                  "        if d[v] decreased: pred[v] ← u",
                  "path: from node 12 back along pred[v] to node 1",
              }));
    EXPECT_EQ(route::text::Lines(Pseudocode::BellmanFord),
              (Lines{
                  "d[1] ← 0; d[v] ← ∞ for every other node",
                  "repeat n − 1 times (n = number of nodes reachable from 1):",
                  "    for each line u,v=w in order with d[u] < ∞:",
                  "        d[v] ← min(d[v], d[u] + w)",
                  "        if d[v] decreased: pred[v] ← u",
                  "    if no label changed: stop",
                  "check: for each line u,v=w with d[u] < ∞:",
                  "    if d[u] + w < d[v]: negative cycle, stop",
                  "path: from node 12 back along pred[v] to node 1",
              }));
    EXPECT_EQ(route::text::Lines(Pseudocode::GreedyWalk),
              (Lines{
                  "node ← 1; d[1] ← 0; d[v] ← 10000 for the others",
                  "while node ≠ 12:",
                  "    Best ← 10000",
                  "    for lines k = 1 … 25 in order:",
                  "        if line k leaves the current node:",
                  "            d[target] ← d[node] + weight",
                  "            if d[target] < Best: Best ← d[target]; node ← target",
                  "    append node to the result box",
                  "cost ← Best",
              }));
}

// A step taken line by line: each part's sentence under the step's title, and the numbers
// beside the pseudocode's lines.
TEST(ExplainInEnglish, PseudocodeParts)
{
    const route::ShortestPathTrace dijkstra = TraceShortestPath(ReadEdgeList(TenEdgeExample));
    const route::ShortestPathTrace negative = TraceShortestPath(ReadEdgeList(NegativeEdge));
    const route::ShortestPathTrace cycle = TraceShortestPath(ReadEdgeList(NegativeCycle));
    const struct
    {
        const route::ShortestPathTrace& trace;
        std::size_t step, part;
        const char* said;
    } cases[] = {
        {dijkstra, 0, 0, "Step 0, line 1 of 5. d(1) = 0, all other labels ∞."},
        {dijkstra, 0, 1, "Step 0, line 2 of 5. Node 1 becomes permanent, d = 0."},
        {dijkstra, 1, 2,
         "Step 1, line 3 of 3. Line 5: 2 → 4, 7 + 15 = 22 < ∞ — the label of node 4 is lowered "
         "to 22\u00A0/\u00A02."},
        {dijkstra, 6, 1, "Step 6, line 2 of 3. Node 12 is permanent — the search is over."},
        {dijkstra, 6, 2, "Step 6, line 3 of 3. Shortest path: 1 3 6 5 12, cost 29."},
        {negative, 1, 0, "Round 1, line 1 of 6. Round 1 of 3: every line in order."},
        {negative, 1, 5,
         "Round 1, line 6 of 6. Labels changed in this round — on to the next "
         "round."},
        {negative, 2, 5, "Round 2, line 6 of 7. No label changed — the calculation is over."},
        {cycle, 4, 0,
         "Round 4, line 1 of 3. Checking round: looking for a line that still lowers "
         "a label; the labels do not change."},
        {cycle, 4, 1,
         "Round 4, line 2 of 3. Line 1: 1 → 2, 0 + 1 = 1 ≥ -2 — does not lower the "
         "label."},
        {cycle, 4, 2,
         "Round 4, line 3 of 3. Line 2: 2 → 3, -2 + (-2) = -4 < -3 — edge 2 → 3 "
         "still lowers the label — a negative cycle."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(route::DescribeSubStep(c.trace, c.step, c.part), c.said);

    EXPECT_EQ(notesOf(route::StepPseudocode(dijkstra, 1)),
              "u = 2, d = 7 | line 4: d[3] = min(9, 7 + 10) = 9; line 5: d[4] = min(∞, 7 + 15) = "
              "22");
    EXPECT_EQ(notesOf(route::StepPseudocode(negative, 1)),
              "round 1 of 3 | line 1: d[2] = min(∞, 0 + 4) = 4; line 2: d[3] = min(∞, 0 + 2) = 2; "
              "line 3: d[2] = min(4, 2 + (-3)) = -1; line 4: d[12] = min(∞, -1 + 1) = 0 | labels "
              "changed");
    EXPECT_EQ(notesOf(route::StepPseudocode(negative, 2)),
              "round 2 of 3 | none changed | Shortest path: 1 3 2 12, cost 0");
    EXPECT_EQ(notesOf(route::StepPseudocode(cycle, 4)),
              "line 1: 0 + 1 = 1 ≥ -2; line 2: -2 + (-2) = -4 < -3 — cycle");
}

TEST(ExplainInEnglish, EditRefusals)
{
    const Lines full(25, "1,2=7;");
    const Lines everyNode = {"1,2=1;", "3,4=1;", "5,6=1;", "7,8=1;", "9,10=1;", "11,12=1;"};
    const struct
    {
        const char* name;
        std::string said;
        const char* refusal;
    } cases[] = {
        {"weight too large", route::ReadTypedWeight("150").refusal,
         "The weight 150 does not fit in the line: weights from -9 to 99 can be read."},
        {"weight empty", route::ReadTypedWeight(" ").refusal,
         "The weight is empty: weights from -9 to 99 can be read."},
        {"weight no number", route::ReadTypedWeight("7a").refusal,
         "The weight “7a” is not a whole number: weights from -9 to 99 can be read."},
        {"node 13", route::AddEdgeLine({""}, {1, 13, 5}).refusal,
         "Node 13 cannot be written: nodes are numbered from 1 to 12."},
        {"no line free", route::AddEdgeLine(full, {1, 3, 5}).refusal,
         "There is no line to write the edge on: all 25 lines that are read are taken, and "
         "lines after line 25 are not read."},
        {"no new node", route::AddEdgeToNewNode(everyNode, 1, 1).refusal,
         "No new node can be added: the graph already has all the 12 nodes it can have."},
        {"reweigh past the 25th", route::ChangeEdgeWeight(Lines(26, "1,2=7;"), 25, 5).refusal,
         "Line 26 is not among the lines that are read."},
        {"reweigh no edge", route::ChangeEdgeWeight({"abc"}, 0, 5).refusal,
         "Line 1 gives no edge between nodes from 1 to 12: its weight cannot be changed."},
        {"remove a line not there", route::RemoveEdgeLine({"1,2=7;"}, 3).refusal,
         "There is no line 4."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.said, c.refusal) << c.name;
}

} // namespace
