// The shortest path traced step by step as a student draws it: tables worked out by hand,
// the sentences on awkward cases, and thousands of random tables against FindShortestPath
// and an independent count of the cheapest walks.
#include "route/route.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using route::DescribeShortestPath;
using route::DescribeStep;
using route::DescribeTraceResult;
using route::FindShortestPath;
using route::ReadEdgeList;
using route::ShortestPath;
using route::ShortestPathTrace;
using route::TEdgeTable;
using route::TraceResult;
using route::TraceShortestPath;
using Kind = TraceResult::Kind;
using Method = ShortestPathTrace::Method;
using Row = std::vector<std::string>;

const std::vector<std::string> TenEdgeExample = {"1,2=7;",  "1,3=9;",  "1,6=14;", "2,3=10;",
                                                 "2,4=15;", "3,4=11;", "3,6=2;",  "4,5=6;",
                                                 "5,12=9;", "6,5=9;"};

// A row as the table shows it: "■ " before the label made permanent in the step, "*"
// after a label the step improved.
Row rowOf(const ShortestPathTrace& trace, std::size_t index)
{
    const route::TraceStep& step = trace.steps[index];
    Row row;
    for (const std::int32_t node : trace.nodes) {
        bool improved = false;
        for (const route::Relaxation& r : step.relaxations)
            improved = improved || (!step.check && r.improved && r.target == node);
        row.push_back((step.madePermanent == node ? "■ " : "") +
                      route::LabelText(step.labels[node]) + (improved ? "*" : ""));
    }
    return row;
}

struct HandCase
{
    const char* name;
    std::vector<std::string> lines;
    Method method;
    std::vector<std::int32_t> columns;
    std::vector<Row> rows;
    std::string result;
};

void PrintTo(const HandCase& c, std::ostream* out)
{
    *out << c.name;
}

class HandWorkedTable : public ::testing::TestWithParam<HandCase>
{
};

TEST_P(HandWorkedTable, CellForCell)
{
    const HandCase& c = GetParam();
    const ShortestPathTrace trace = TraceShortestPath(ReadEdgeList(c.lines));
    EXPECT_EQ(trace.method, c.method);
    EXPECT_EQ(trace.nodes, c.columns);
    ASSERT_EQ(trace.steps.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i)
        EXPECT_EQ(rowOf(trace, i), c.rows[i]) << "row " << i;
    EXPECT_EQ(DescribeTraceResult(trace), c.result);
}

// Worked out on paper. Dijkstra's step 0 makes node 1 permanent and looks at its slots;
// in step 4 nodes 4 and 5 both stand at 20 and the smaller number goes first. Bellman-Ford's
// round 0 is the starting labels.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandWorkedTable,
    ::testing::Values(
        HandCase{"TenEdgeExample",
                 TenEdgeExample,
                 Method::Dijkstra,
                 {1, 2, 3, 4, 5, 6, 12},
                 {
                     {"■ 0", "7 / 1*", "9 / 1*", "∞", "∞", "14 / 1*", "∞"},
                     {"0", "■ 7 / 1", "9 / 1", "22 / 2*", "∞", "14 / 1", "∞"},
                     {"0", "7 / 1", "■ 9 / 1", "20 / 3*", "∞", "11 / 3*", "∞"},
                     {"0", "7 / 1", "9 / 1", "20 / 3", "20 / 6*", "■ 11 / 3", "∞"},
                     {"0", "7 / 1", "9 / 1", "■ 20 / 3", "20 / 6", "11 / 3", "∞"},
                     {"0", "7 / 1", "9 / 1", "20 / 3", "■ 20 / 6", "11 / 3", "29 / 5*"},
                     {"0", "7 / 1", "9 / 1", "20 / 3", "20 / 6", "11 / 3", "■ 29 / 5"},
                 },
                 "Кратчайший путь: 1 3 6 5 12, стоимость 29"},
        HandCase{"NegativeEdge",
                 {"1,2=4;", "1,3=2;", "3,2=-3;", "2,12=1;"},
                 Method::BellmanFord,
                 {1, 2, 3, 12},
                 {
                     {"0", "∞", "∞", "∞"},
                     {"0", "-1 / 3*", "2 / 1*", "0 / 2*"},
                     {"0", "-1 / 3", "2 / 1", "0 / 2"},
                 },
                 "Кратчайший путь: 1 3 2 12, стоимость 0"},
        HandCase{"NegativeCycle",
                 {"1,2=1;", "2,3=-2;", "3,2=1;", "2,12=1;"},
                 Method::BellmanFord,
                 {1, 2, 3, 12},
                 {
                     {"0", "∞", "∞", "∞"},
                     {"0", "0 / 3*", "-1 / 2*", "1 / 2*"},
                     {"0", "-1 / 3*", "-2 / 2*", "0 / 2*"},
                     {"0", "-2 / 3*", "-3 / 2*", "-1 / 2*"},
                     // Four nodes: three rounds, then the check, which writes nothing.
                     {"0", "-2 / 3", "-3 / 2", "-1 / 2"},
                 },
                 "Кратчайший путь не определён: цикл отрицательной стоимости 2 → 3 → 2 (сумма "
                 "весов -1)"},
        // Node 13 is no node of the graph: its line takes no part and gets no column.
        HandCase{"NoPath",
                 {"1,2=3;", "2,2=0;", "3,12=1;", "2,13=1;"},
                 Method::Dijkstra,
                 {1, 2, 3, 12},
                 {
                     {"■ 0", "3 / 1*", "∞", "∞"},
                     {"0", "■ 3 / 1", "∞", "∞"},
                 },
                 "Из узла 1 в узел 12 пути нет"}));

struct SentenceCase
{
    const char* name;
    std::vector<std::string> lines;
    std::size_t step;
    std::string sentence;
};

void PrintTo(const SentenceCase& c, std::ostream* out)
{
    *out << c.name;
}

class StepSentence : public ::testing::TestWithParam<SentenceCase>
{
};

TEST_P(StepSentence, SaysWhatTheStepDid)
{
    const SentenceCase& c = GetParam();
    const ShortestPathTrace trace = TraceShortestPath(ReadEdgeList(c.lines));
    ASSERT_LT(c.step, trace.steps.size());
    EXPECT_EQ(DescribeStep(trace, c.step), c.sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepSentence,
    ::testing::Values(
        SentenceCase{
            "StartLooksAtNodeOne", TenEdgeExample, 0,
            "Шаг 0: d(1) = 0, остальные метки ∞; узел 1 постоянный, d = 0. Стр. 1: 1 "
            "→ 2, 0 + 7 = 7 < ∞ — метка узла 2 обновлена: 7\u00A0/\u00A01. Стр. 2: 1 → 3, 0 + "
            "9 = 9 < ∞ — метка узла 3 обновлена: 9\u00A0/\u00A01. Стр. 3: 1 → 6, 0 + 14 = 14 < "
            "∞ — метка узла 6 обновлена: 14\u00A0/\u00A01."},
        SentenceCase{
            "ImprovedAndKept", TenEdgeExample, 1,
            "Шаг 1: узел 2 постоянный, d = 7. Стр. 4: 2 → 3, 7 + 10 = 17 ≥ 9 — метка "
            "узла 3 остаётся 9\u00A0/\u00A01. Стр. 5: 2 → 4, 7 + 15 = 22 < ∞ — метка узла 4 "
            "обновлена: 22\u00A0/\u00A02."},
        SentenceCase{"LowerLabel", TenEdgeExample, 3,
                     "Шаг 3: узел 6 постоянный, d = 11. Стр. 10: 6 → 5, 11 + 9 = 20 < ∞ — "
                     "метка узла 5 обновлена: 20\u00A0/\u00A06."},
        SentenceCase{"EqualSumKeepsTheLabel", TenEdgeExample, 4,
                     "Шаг 4: узел 4 постоянный, d = 20. Стр. 8: 4 → 5, 20 + 6 = 26 ≥ 20 — "
                     "метка узла 5 остаётся 20\u00A0/\u00A06."},
        SentenceCase{"GoalEndsWithTheResult", TenEdgeExample, 6,
                     "Шаг 6: узел 12 постоянный, d = 29. Кратчайший путь: 1 3 6 5 12, "
                     "стоимость 29"},
        SentenceCase{"SelfLoopNeverImproves",
                     {"1,1=0;", "1,12=4;"},
                     0,
                     "Шаг 0: d(1) = 0, остальные метки ∞; узел 1 постоянный, d = 0. Стр. 1: 1 "
                     "→ 1, 0 + 0 = 0 ≥ 0 — узел 1 уже постоянный. Стр. 2: 1 → 12, 0 + 4 = 4 < "
                     "∞ — метка узла 12 обновлена: 4\u00A0/\u00A01."},
        SentenceCase{
            "LaterParallelSlotLowersTheLabel",
            {"1,2=5;", "1,2=3;", "2,12=1;"},
            0,
            "Шаг 0: d(1) = 0, остальные метки ∞; узел 1 постоянный, d = 0. Стр. 1: 1 "
            "→ 2, 0 + 5 = 5 < ∞ — метка узла 2 обновлена: 5\u00A0/\u00A01. Стр. 2: 1 → 2, 0 + 3 "
            "= 3 < 5 — метка узла 2 обновлена: 3\u00A0/\u00A01."},
        SentenceCase{"SlotBackToAPermanentNode",
                     {"1,2=1;", "2,1=0;"},
                     1,
                     "Шаг 1: узел 2 постоянный, d = 1. Стр. 2: 2 → 1, 1 + 0 = 1 ≥ 0 — узел 1 "
                     "уже постоянный. Временных узлов с конечной меткой больше нет. Из узла 1 "
                     "в узел 12 пути нет"},
        SentenceCase{"NothingLeavesNodeOne",
                     {},
                     0,
                     "Шаг 0: d(1) = 0, остальные метки ∞; узел 1 постоянный, d = 0. Из узла 1 "
                     "ветвей нет. Временных узлов с конечной меткой больше нет. Из узла 1 в "
                     "узел 12 пути нет"},
        SentenceCase{"RoundZero",
                     {"1,2=4;", "1,3=2;", "3,2=-3;", "2,12=1;"},
                     0,
                     "Раунд 0: d(1) = 0, остальные метки ∞."},
        SentenceCase{
            "RoundNamesOnlyImprovements",
            {"1,2=4;", "1,3=2;", "3,2=-3;", "2,12=1;"},
            1,
            "Раунд 1: Стр. 1: 1 → 2, 0 + 4 = 4 < ∞ — метка узла 2 обновлена: 4\u00A0/\u00A01. "
            "Стр. 2: 1 → 3, 0 + 2 = 2 < ∞ — метка узла 3 обновлена: 2\u00A0/\u00A01. Стр. 3: 3 → "
            "2, 2 + (-3) = -1 < 4 — метка узла 2 обновлена: -1\u00A0/\u00A03. Стр. 4: 2 → 12, -1 "
            "+ 1 = 0 < ∞ — метка узла 12 обновлена: 0\u00A0/\u00A02."},
        SentenceCase{"QuietRoundEnds",
                     {"1,2=4;", "1,3=2;", "3,2=-3;", "2,12=1;"},
                     2,
                     "Раунд 2: ни одна метка не изменилась — расчёт окончен. Кратчайший путь: 1 "
                     "3 2 12, стоимость 0"},
        // Four nodes reachable: three rounds, then a check that finds a line still lowering.
        SentenceCase{"CheckingRoundNamesTheCycle",
                     {"1,2=1;", "2,3=-2;", "3,2=1;", "2,12=1;"},
                     4,
                     "Раунд 4, проверочный: Стр. 2: 2 → 3, -2 + (-2) = -4 < -3 — ветвь 2 → 3 "
                     "всё ещё уменьшает метку — отрицательный цикл. Кратчайший путь не "
                     "определён: цикл отрицательной стоимости 2 → 3 → 2 (сумма весов -1)"},
        // Lines in the reverse order of the path: round 3 still lowers node 12's label, and
        // the check finds none to lower.
        SentenceCase{"CheckingRoundFindsNothing",
                     {"3,12=1;", "2,3=-1;", "1,2=1;"},
                     4,
                     "Раунд 4, проверочный: ни одна ветвь не уменьшает метку — отрицательного "
                     "цикла нет. Кратчайший путь: 1 2 3 12, стоимость 1"},
        // The cycle's line lies before the line into it: the cycle is still written from
        // its smallest node.
        SentenceCase{"CycleFromItsSmallestNode",
                     {"3,2=1;", "1,3=1;", "2,3=-2;", "3,12=1;"},
                     4,
                     "Раунд 4, проверочный: Стр. 1: 3 → 2, -1 + 1 = 0 < 1 — ветвь 3 → 2 всё "
                     "ещё уменьшает метку — отрицательный цикл. Кратчайший путь не определён: "
                     "цикл отрицательной стоимости 2 → 3 → 2 (сумма весов -1)"},
        // A negative self-loop off the way to node 12 keeps the labels moving, yet the path
        // to node 12 stands.
        SentenceCase{"CycleAsideFromTheGoal",
                     {"1,12=5;", "1,4=1;", "4,4=-1;"},
                     3,
                     "Раунд 3, проверочный: Стр. 3: 4 → 4, -1 + (-1) = -2 < -1 — ветвь 4 → 4 "
                     "всё ещё уменьшает метку — отрицательный цикл. Цикл отрицательной "
                     "стоимости 4 → 4 (сумма весов -1) в узел 12 не ведёт. Кратчайший путь: 1 "
                     "12, стоимость 5"},
        SentenceCase{"NegativeLoopOnNodeOne",
                     {"1,1=-1;", "1,12=3;"},
                     2,
                     "Раунд 2, проверочный: Стр. 1: 1 → 1, -1 + (-1) = -2 < -1 — ветвь 1 → 1 "
                     "всё ещё уменьшает метку — отрицательный цикл. Кратчайший путь не "
                     "определён: цикл отрицательной стоимости 1 → 1 (сумма весов -1)"}));

struct MethodCase
{
    const char* name;
    std::vector<std::string> lines;
    std::string sentence;
};

void PrintTo(const MethodCase& c, std::ostream* out)
{
    *out << c.name;
}

class MethodSentence : public ::testing::TestWithParam<MethodCase>
{
};

TEST_P(MethodSentence, NamesTheLine)
{
    const MethodCase& c = GetParam();
    EXPECT_EQ(route::DescribeMethod(TraceShortestPath(ReadEdgeList(c.lines))), c.sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MethodSentence,
    ::testing::Values(
        MethodCase{"AllWeightsAtLeastZero", TenEdgeExample,
                   "Веса ветвей, достижимых из узла 1, неотрицательны: алгоритм Дейкстры"},
        MethodCase{"FirstReachableNegativeLine",
                   {"1,2=1;", "5,6=-1", "2,3=1;", "2,12=1;", "3,2=-1", "1,3=-2"},
                   "Отрицательный вес в строке 5: алгоритм Дейкстры неприменим, расчёт по "
                   "Беллману — Форду"},
        // Line 1 cannot be reached from node 1, line 2 lies off the graph.
        MethodCase{"UnreachableNegativeDoesNotCount",
                   {"5,6=-1", "1,13=-1", "1,12=3;"},
                   "Веса ветвей, достижимых из узла 1, неотрицательны: алгоритм Дейкстры"},
        MethodCase{"NegativeSelfLoop",
                   {"1,2=1;", "2,2=-1"},
                   "Отрицательный вес в строке 2: алгоритм Дейкстры неприменим, расчёт по "
                   "Беллману — Форду"}));

struct TieCase
{
    const char* name;
    std::vector<std::string> lines;
    std::string result;
};

void PrintTo(const TieCase& c, std::ostream* out)
{
    *out << c.name;
}

class EquallyCheap : public ::testing::TestWithParam<TieCase>
{
};

TEST_P(EquallyCheap, SaysThePictureCostsTheSame)
{
    const TieCase& c = GetParam();
    EXPECT_EQ(DescribeTraceResult(TraceShortestPath(ReadEdgeList(c.lines))), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EquallyCheap,
    ::testing::Values(
        // The picture takes the fewest slots; the chain keeps the first label found.
        TieCase{"FewerSlotsOnThePicture",
                {"1,2=0;", "2,3=0;", "3,12=3;", "1,4=1;", "4,12=2;"},
                "Кратчайший путь: 1 2 3 12, стоимость 3; путь на рисунке, 1 4 12, стоит "
                "столько же"},
        TieCase{"SameWayOnBoth",
                {"1,2=1;", "2,12=1;", "1,3=1;", "3,12=1;"},
                "Кратчайший путь: 1 2 12, стоимость 2"},
        // Node 3 is made permanent first and reaches 12 first; the picture goes by the
        // smaller node numbers.
        TieCase{"SmallerNumbersOnThePicture",
                {"1,3=1;", "3,12=2;", "1,2=2;", "2,12=1;"},
                "Кратчайший путь: 1 3 12, стоимость 3; путь на рисунке, 1 2 12, стоит столько "
                "же"},
        TieCase{"ParallelSlotsKeepTheFirst",
                {"1,12=2;", "1,12=2;"},
                "Кратчайший путь: 1 12, стоимость 2"}));

// The cheapest walk of at most k slots to every node, counted afresh for every k: the
// bound Bellman-Ford's round k must meet, and for k = 11 without negative weights the
// true distance.
using Walks = std::array<std::optional<std::int64_t>, route::NodeCount + 1>;

std::vector<Walks> cheapestWalks(const TEdgeTable& edges, int most)
{
    std::vector<Walks> byLength(1);
    byLength[0][route::StartNode] = 0;
    for (int k = 1; k <= most; ++k) {
        Walks next = byLength.back();
        for (const route::TEdge& edge : edges) {
            if (!route::IsNode(edge.Source) || !route::IsNode(edge.Target) ||
                !byLength.back()[edge.Source])
                continue;
            const std::int64_t sum = *byLength.back()[edge.Source] + edge.Weight;
            if (!next[edge.Target] || sum < *next[edge.Target])
                next[edge.Target] = sum;
        }
        byLength.push_back(next);
    }
    return byLength;
}

bool leadsTo(const TEdgeTable& edges, std::int32_t from, std::int32_t to)
{
    std::array<bool, route::NodeCount + 1> seen{};
    seen[from] = true;
    for (int round = 0; round < route::NodeCount; ++round) {
        for (const route::TEdge& edge : edges) {
            if (route::IsNode(edge.Source) && route::IsNode(edge.Target) && seen[edge.Source])
                seen[edge.Target] = true;
        }
    }
    return seen[to];
}

// The slots must join the nodes in order, and their weights add up to `cost`.
void expectWalk(const TEdgeTable& edges, const std::vector<std::int32_t>& nodes,
                const std::vector<std::size_t>& slots, std::int64_t cost)
{
    ASSERT_EQ(slots.size() + 1, nodes.size());
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ASSERT_LT(slots[i], edges.size());
        EXPECT_EQ(edges[slots[i]].Source, nodes[i]);
        EXPECT_EQ(edges[slots[i]].Target, nodes[i + 1]);
        sum += edges[slots[i]].Weight;
    }
    EXPECT_EQ(sum, cost);
}

void expectTraceAgrees(const TEdgeTable& edges)
{
    const ShortestPathTrace trace = TraceShortestPath(edges);
    const ShortestPath shortest = FindShortestPath(edges);
    const std::vector<Walks> walks = cheapestWalks(edges, route::NodeCount);
    ASSERT_FALSE(trace.steps.empty());

    // The result: the same kind and cost as the picture's.
    const TraceResult& result = trace.result;
    switch (shortest.kind) {
    case ShortestPath::Kind::Found:
        ASSERT_EQ(result.kind, Kind::Found);
        EXPECT_EQ(result.cost, shortest.cost);
        EXPECT_EQ(result.nodes.front(), route::StartNode);
        EXPECT_EQ(result.nodes.back(), route::GoalNode);
        expectWalk(edges, result.nodes, result.pathSlots, result.cost);
        if (result.otherNodes.empty()) {
            EXPECT_EQ(result.nodes, shortest.nodes);
            EXPECT_EQ(DescribeTraceResult(trace), DescribeShortestPath(shortest));
        } else {
            EXPECT_TRUE(result.nodes != shortest.nodes || result.pathSlots != shortest.stepSlots);
            EXPECT_NE(DescribeTraceResult(trace).find("стоит столько же"), std::string::npos);
        }
        break;
    case ShortestPath::Kind::NoPath:
        EXPECT_EQ(result.kind, Kind::NoPath);
        EXPECT_EQ(DescribeTraceResult(trace), DescribeShortestPath(shortest));
        break;
    case ShortestPath::Kind::NegativeCycle:
        ASSERT_EQ(result.kind, Kind::NegativeCycle);
        // Each names a negative cycle of its own finding; where there are several they
        // may name different ones.
        EXPECT_EQ(DescribeTraceResult(trace).rfind(
                      "Кратчайший путь не определён: цикл отрицательной стоимости ", 0),
                  0u);
        ASSERT_FALSE(result.cycle.empty());
        EXPECT_TRUE(leadsTo(edges, result.cycle.front(), route::GoalNode));
        break;
    }
    if (!result.cycle.empty()) {
        EXPECT_EQ(trace.method, Method::BellmanFord);
        EXPECT_EQ(result.cycle.front(), result.cycle.back());
        expectWalk(edges, result.cycle, result.cycleSlots, result.cycleCost);
        EXPECT_LT(result.cycleCost, 0);
    }

    // Labels never rise, and each is the cost of some walk, so never below the cheapest.
    route::NodeLabels before{};
    before[route::StartNode].reached = true;
    for (std::size_t i = 0; i < trace.steps.size(); ++i) {
        const route::TraceStep& step = trace.steps[i];
        for (std::int32_t node = 1; node <= route::NodeCount; ++node) {
            const route::NodeLabel& label = step.labels[node];
            if (before[node].reached) {
                ASSERT_TRUE(label.reached) << "step " << i << " node " << node;
                EXPECT_LE(label.distance, before[node].distance) << "step " << i;
            }
            if (label.reached && trace.method == Method::Dijkstra) {
                EXPECT_GE(label.distance, *walks.back()[node]) << "step " << i;
            }
        }
        before = step.labels;

        if (trace.method == Method::Dijkstra) {
            // Each permanent label is its node's true distance.
            const std::int32_t node = step.madePermanent;
            ASSERT_TRUE(route::IsNode(node));
            EXPECT_EQ(step.labels[node].distance, *walks.back()[node]) << "step " << i;
            EXPECT_TRUE(step.permanent[node]);
        } else {
            // After round k no label is above the cheapest walk of at most k slots; the
            // checking round writes none.
            const std::size_t k = step.check ? i - 1 : i;
            const Walks& bound = walks[std::min<std::size_t>(k, route::NodeCount)];
            for (std::int32_t node = 1; node <= route::NodeCount; ++node) {
                if (!bound[node])
                    continue;
                ASSERT_TRUE(step.labels[node].reached) << "round " << i << " node " << node;
                EXPECT_LE(step.labels[node].distance, *bound[node]) << "round " << i;
            }
        }
    }
    EXPECT_LE(trace.steps.size(), static_cast<std::size_t>(route::NodeCount) + 1);
    for (std::size_t i = 0; i < trace.steps.size(); ++i)
        EXPECT_FALSE(DescribeStep(trace, i).empty());
}

TEST(ShortestPathTrace, AgreesWithFindShortestPathOnRandomTables)
{
    std::mt19937 random(20261215);
    for (int table = 0; table < 6000; ++table) {
        // Now small graphs that are dense, now large sparse ones; a third with negative
        // weights, a few slots with nodes off the graph.
        const int nodes = std::uniform_int_distribution<int>(3, 12)(random);
        const int slots = std::uniform_int_distribution<int>(0, 25)(random);
        // Small weights make equally cheap paths common.
        std::uniform_int_distribution<int> weight(table % 3 == 0 ? -9 : 0, table % 3 == 1 ? 3 : 20);
        std::uniform_int_distribution<int> node(1, nodes);
        std::uniform_int_distribution<int> stray(0, 30);
        TEdgeTable edges{};
        for (int k = 0; k < slots; ++k) {
            auto pick = [&] {
                const int n = node(random);
                const int s = stray(random);
                return s == 0 ? 0 : s == 1 ? 13 : n == nodes ? 12 : n;
            };
            edges[k] = {pick(), pick(), weight(random)};
        }
        SCOPED_TRACE("table " + std::to_string(table));
        expectTraceAgrees(edges);
        if (HasFatalFailure())
            return;
    }
}

// Of parallel slots the path goes over the one that gave the label: the later, cheaper one.
TEST(ShortestPathTrace, PathKeepsTheLineOfItsLabel)
{
    const ShortestPathTrace trace =
        TraceShortestPath(ReadEdgeList({"1,2=5;", "1,2=3;", "2,12=1;"}));
    EXPECT_EQ(trace.result.nodes, (std::vector<std::int32_t>{1, 2, 12}));
    EXPECT_EQ(trace.result.pathSlots, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(trace.result.cost, 4);
}

TEST(ShortestPathTrace, AgreesOnTheHandWorkedCases)
{
    for (const auto& lines : {TenEdgeExample,
                              {"1,2=4;", "1,3=2;", "3,2=-3;", "2,12=1;"},
                              {"1,2=1;", "2,3=-2;", "3,2=1;", "2,12=1;"}}) {
        expectTraceAgrees(ReadEdgeList(lines));
    }
}

} // namespace

namespace {

// One list has one negative cycle: the picture's sentence and the step window's name the
// same lines, and the sum given is theirs, parallel lines included.
struct CycleCase
{
    const char* name;
    std::vector<std::string> lines;
    std::string cycle;
};

class OneNegativeCycle : public ::testing::TestWithParam<CycleCase>
{
};

TEST_P(OneNegativeCycle, IsNamedAlikeEverywhere)
{
    const route::TEdgeTable edges = route::ReadEdgeList(GetParam().lines);
    const route::ShortestPath picture = route::FindShortestPath(edges);
    const route::ShortestPathTrace trace = route::TraceShortestPath(edges);
    ASSERT_EQ(picture.kind, route::ShortestPath::Kind::NegativeCycle);
    ASSERT_EQ(trace.result.kind, route::TraceResult::Kind::NegativeCycle);
    EXPECT_EQ(trace.result.cycle, picture.nodes);
    EXPECT_EQ(trace.result.cycleSlots, picture.cycleSlots);
    EXPECT_TRUE(picture.stepSlots.empty()); // no path, so no step of one
    std::int64_t sum = 0;
    for (const std::size_t slot : picture.cycleSlots)
        sum += edges[slot].Weight;
    EXPECT_EQ(picture.cost, sum);
    const std::string sentence = route::DescribeShortestPath(picture);
    EXPECT_EQ(sentence,
              "Кратчайший путь не определён: цикл отрицательной стоимости " + GetParam().cycle);
    EXPECT_EQ(route::DescribeTraceResult(trace), sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneNegativeCycle,
    ::testing::Values(
        // A self-loop and a longer cycle, both negative and both on a way to 12.
        CycleCase{"LoopAndLongerCycle",
                  {"3,4=0;", "1,8=0;", "2,7=0;", "7,11=0;", "9,2=5;", "8,11=0;", "4,9=-2",
                   "11, 4=0;", "7,7=-1", "12, 3=0;", "9,12=1;"},
                  "7 → 7 (сумма весов -1)"},
        // Two lines from 6 to 4: the cheaper one is named and summed.
        CycleCase{"ParallelLines",
                  {"6,4=-5", "12, 6=0;", "2,12=0;", "4,2=0;", "1,4=0;", "2,12=2;", "6,4=-4"},
                  "2 → 12 → 6 → 4 → 2 (сумма весов -5)"}),
    [](const auto& info) { return info.param.name; });

// The legend gives a row's head whole, «Стр.» and all, for either method.
TEST(StepHeadline, NamesTheRowWithoutCuttingIt)
{
    const route::ShortestPathTrace dijkstra = route::TraceShortestPath(
        route::ReadEdgeList({"1,2=7;", "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;", "3,4=11;",
                             "3,6=2;", "4,5=6;", "5,12=9;", "6,5=9;"}));
    EXPECT_EQ(route::StepHeadline(dijkstra, 0), "Шаг 0: узел 1 постоянный, d = 0");
    EXPECT_EQ(route::StepHeadline(dijkstra, 3), "Шаг 3: узел 6 постоянный, d = 11");
    const route::ShortestPathTrace bellmanFord =
        route::TraceShortestPath(route::ReadEdgeList({"1,2=4;", "1,3=2;", "3,2=-3", "2,12=1;"}));
    ASSERT_EQ(bellmanFord.method, route::ShortestPathTrace::Method::BellmanFord);
    EXPECT_EQ(route::StepHeadline(bellmanFord, 0), "Раунд 0: d(1) = 0, остальные метки ∞");
    EXPECT_EQ(route::StepHeadline(bellmanFord, 1), "Раунд 1: понижены метки узлов 2, 3, 12");
    EXPECT_EQ(route::StepHeadline(bellmanFord, 2), "Раунд 2: ни одна метка не изменилась");
}

} // namespace
