// The cheapest path from node 1 to node 12, as a table and against a brute-force search
// over all simple paths.
#include "route/route.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using route::DescribeShortestPath;
using route::FindShortestPath;
using route::ReadEdgeList;
using route::ShortestPath;
using route::TEdgeTable;

struct PathCase
{
    const char* name;
    std::vector<std::string> lines;
    std::string sentence;
};

void PrintTo(const PathCase& c, std::ostream* out)
{
    *out << c.name;
}

class ShortestPathTable : public ::testing::TestWithParam<PathCase>
{
};

TEST_P(ShortestPathTable, Sentence)
{
    const PathCase& c = GetParam();
    EXPECT_EQ(DescribeShortestPath(FindShortestPath(ReadEdgeList(c.lines))), c.sentence);
}

const std::vector<std::string> TenEdgeExample = {"1,2=7;",  "1,3=9;",  "1,6=14;", "2,3=10;",
                                                 "2,4=15;", "3,4=11;", "3,6=2;",  "4,5=6;",
                                                 "5,12=9;", "6,5=9;"};

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortestPathTable,
    ::testing::Values(PathCase{"TenEdgeExample", TenEdgeExample,
                               "Кратчайший путь: 1 3 6 5 12, стоимость 29"},
                      PathCase{"Empty", {}, "Из узла 1 в узел 12 пути нет"},
                      PathCase{"DeadEnd", {"1,2=1;", "3,12=1;"}, "Из узла 1 в узел 12 пути нет"},
                      PathCase{"Direct", {"1,12=5"}, "Кратчайший путь: 1 12, стоимость 5"},
                      PathCase{"CheaperLaterLine",
                               {"1,3=9;", "1,2=7;", "3,12=1;", "2,12=1;"},
                               "Кратчайший путь: 1 2 12, стоимость 8"},
                      PathCase{"NegativeEdgeNoCycle",
                               {"1,2=5;", "2,3=-9", "3,12=2;", "1,12=1;"},
                               "Кратчайший путь: 1 2 3 12, стоимость -2"},
                      PathCase{"NegativeCycleOnTheWay",
                               {"1,2=1;", "2,1=-3;", "2,12=1;"},
                               "Кратчайший путь не определён: цикл отрицательной стоимости 1 → 2 "
                               "→ 1 (сумма весов -2)"},
                      PathCase{"NegativeSelfLoopOnTheWay",
                               {"1,2=1;", "2,2=-1;", "2,12=1;"},
                               "Кратчайший путь не определён: цикл отрицательной стоимости 2 → 2 "
                               "(сумма весов -1)"},
                      // A negative cycle that cannot reach node 12 does not matter.
                      PathCase{"NegativeCycleOffTheWay",
                               {"1,12=4;", "1,2=1;", "2,3=-5;", "3,2=1;"},
                               "Кратчайший путь: 1 12, стоимость 4"},
                      PathCase{"NegativeCycleUnreachable",
                               {"1,12=4;", "2,3=-5;", "3,2=1;", "3,12=1;"},
                               "Кратчайший путь: 1 12, стоимость 4"},
                      PathCase{"ZeroCycleIsNoObstacle",
                               {"1,2=1;", "2,1=-1;", "2,12=1;"},
                               "Кратчайший путь: 1 2 12, стоимость 2"},
                      PathCase{"TieGoesToFewerEdges",
                               {"1,2=1;", "2,12=1;", "1,12=2;"},
                               "Кратчайший путь: 1 12, стоимость 2"},
                      PathCase{"TieGoesToSmallerNodes",
                               {"1,3=1;", "3,12=1;", "1,2=1;", "2,12=1;"},
                               "Кратчайший путь: 1 2 12, стоимость 2"},
                      PathCase{"TwoDigitNodesCompareAsNumbers",
                               {"1,10=1;", "10,12=1", "1,9=1;", "9,12=1;"},
                               "Кратчайший путь: 1 9 12, стоимость 2"},
                      PathCase{"NodesOutsideTheGraphIgnored",
                               {"1,13=-9", "1,0=-9;", "1,12=3;"},
                               "Кратчайший путь: 1 12, стоимость 3"}),
    [](const auto& info) { return info.param.name; });

TEST(ShortestPath, TakesTheCheaperOfParallelSlotsAndTheFirstOfEqualOnes)
{
    const auto path = FindShortestPath(ReadEdgeList({"1,12=5;", "1,12=3;", "1,12=3;"}));
    EXPECT_EQ(path.stepSlots, (std::vector<std::size_t>{1}));
    const auto example = FindShortestPath(ReadEdgeList(TenEdgeExample));
    EXPECT_EQ(example.stepSlots, (std::vector<std::size_t>{1, 6, 9, 8}));
}

// --- brute force --------------------------------------------------------------------

bool inGraph(std::int32_t node)
{
    return node >= 1 && node <= 12;
}

// Every simple path from `from`, each handed to `visit` with its cost and nodes.
void simplePaths(const TEdgeTable& edges, std::int32_t from,
                 const std::function<void(std::int64_t, const std::vector<std::int32_t>&)>& visit)
{
    std::vector<std::int32_t> nodes = {from};
    std::vector<bool> on(13, false);
    on[from] = true;
    std::function<void(std::int64_t)> extend = [&](std::int64_t cost) {
        visit(cost, nodes);
        for (const auto& edge : edges) {
            if (edge.Source != nodes.back() || !inGraph(edge.Target) || on[edge.Target])
                continue;
            on[edge.Target] = true;
            nodes.push_back(edge.Target);
            extend(cost + edge.Weight);
            nodes.pop_back();
            on[edge.Target] = false;
        }
    };
    extend(0);
}

bool reaches(const TEdgeTable& edges, std::int32_t from, std::int32_t to)
{
    bool found = false;
    simplePaths(edges, from, [&](std::int64_t, const auto& nodes) { found |= nodes.back() == to; });
    return found;
}

// A simple cycle of negative total through a node that lies on some way from 1 to 12.
bool negativeCycleOnTheWay(const TEdgeTable& edges)
{
    for (const auto& closing : edges) {
        if (!inGraph(closing.Source) || !inGraph(closing.Target))
            continue;
        // Cycles closed by this slot: a simple path from its target back to its source.
        bool negative = false;
        simplePaths(edges, closing.Target, [&](std::int64_t cost, const auto& nodes) {
            negative |= nodes.back() == closing.Source && cost + closing.Weight < 0;
        });
        if (negative && reaches(edges, 1, closing.Source) && reaches(edges, closing.Source, 12))
            return true;
    }
    return false;
}

ShortestPath bruteForce(const TEdgeTable& edges)
{
    ShortestPath best;
    if (negativeCycleOnTheWay(edges)) {
        best.kind = ShortestPath::Kind::NegativeCycle;
        return best;
    }
    simplePaths(edges, 1, [&](std::int64_t cost, const std::vector<std::int32_t>& nodes) {
        if (nodes.back() != 12)
            return;
        const bool better = best.kind == ShortestPath::Kind::NoPath ||
                            std::tuple(cost, nodes.size(), nodes) <
                                std::tuple(best.cost, best.nodes.size(), best.nodes);
        if (better) {
            best.kind = ShortestPath::Kind::Found;
            best.cost = cost;
            best.nodes = nodes;
        }
    });
    return best;
}

TEST(ShortestPath, AgreesWithBruteForceOnRandomTables)
{
    std::mt19937 random(12);
    std::uniform_int_distribution<int> node(0, 13);
    std::uniform_int_distribution<int> slots(0, 25);
    for (int round = 0; round < 3000; ++round) {
        // Small weights with a few negative ones, so that ties and negative cycles occur.
        std::uniform_int_distribution<int> weight(round % 3 == 0 ? -9 : -2, 12);
        TEdgeTable edges{};
        for (int k = slots(random); k > 0; --k) {
            auto& slot = edges[static_cast<std::size_t>(k - 1)];
            slot = {node(random), node(random), weight(random)};
        }
        const ShortestPath expected = bruteForce(edges);
        const ShortestPath found = FindShortestPath(edges);
        ASSERT_EQ(found.kind, expected.kind) << "round " << round;
        if (found.kind == ShortestPath::Kind::Found) {
            ASSERT_EQ(DescribeShortestPath(found), DescribeShortestPath(expected))
                << "round " << round;
        }
        // The slots found make up the path.
        for (std::size_t i = 0; i < found.stepSlots.size(); ++i) {
            EXPECT_EQ(edges[found.stepSlots[i]].Source, found.nodes[i]);
            EXPECT_EQ(edges[found.stepSlots[i]].Target, found.nodes[i + 1]);
        }
        // The cycle named is one: its slots join up, round to where they began, for a
        // negative total, through nodes on a way from 1 to 12.
        ASSERT_EQ(found.cycleSlots.empty(), found.kind != ShortestPath::Kind::NegativeCycle);
        std::int64_t total = 0;
        for (std::size_t i = 0; i < found.cycleSlots.size(); ++i) {
            const auto& slot = edges[found.cycleSlots[i]];
            const auto& next = edges[found.cycleSlots[(i + 1) % found.cycleSlots.size()]];
            EXPECT_EQ(slot.Target, next.Source) << "round " << round;
            EXPECT_TRUE(reaches(edges, 1, slot.Source) && reaches(edges, slot.Source, 12));
            total += slot.Weight;
        }
        if (!found.cycleSlots.empty()) {
            EXPECT_LT(total, 0) << "round " << round;
        }
    }
}

} // namespace
