// Where the walk went, for drawing it: every move counted.
#include "route/route.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using route::CountWalkUse;
using route::ReadEdgeList;

TEST(CountWalkUse, TenEdgeExampleMovesOnceAlongFirstListedEdges)
{
    const auto use =
        CountWalkUse(ReadEdgeList({"1,2=7;", "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;", "3,4=11;",
                                   "3,6=2;", "4,5=6;", "5,12=9;", "6,5=9;"}));
    const std::array<std::uint64_t, 10> taken = {1, 0, 0, 1, 0, 1, 0, 1, 1, 0};
    for (std::size_t k = 0; k < taken.size(); ++k)
        EXPECT_EQ(use.timesTaken[k], taken[k]) << "slot " << k;
    for (int node = 1; node <= 12; ++node)
        EXPECT_EQ(use.stoodOn[node], node <= 5 || node == 12) << "node " << node;
}

// The result box writes the node each pass ends in; the picture writes every move. Where the
// two differ the picture says so, and only there.
TEST(CountWalkUse, KnowsWhenPassEndsAreNotTheMoves)
{
    struct Case
    {
        std::vector<std::string> lines;
        bool differ;
    };
    const Case cases[] = {
        {{"1,2=7;", "1,3=9;", "2,12=5;"}, false},
        {{"2,1=10;", "1,2=5;", "2,12=1;"}, false},
        {{"1,2=5;", "2,3=-1", "3,12=2;"}, true},  // two moves in the first pass
        {{"2,12=1;", "1,2=3;", "2,2=4;"}, false}, // a loop examined is no move
    };
    for (const Case& c : cases) {
        const auto use = CountWalkUse(ReadEdgeList(c.lines));
        EXPECT_EQ(use.passEndsDiffer, c.differ) << c.lines[0] << " " << c.lines[1];
        // Differing means the route has more nodes than the passes written.
        std::string passEnds = route::WalkRoute(ReadEdgeList(c.lines)).PathText;
        std::string moves;
        for (const std::uint8_t node : use.route)
            moves += (moves.empty() ? "" : " ") + std::to_string(node);
        if (passEnds.size() < 20) {
            EXPECT_EQ(passEnds != moves, c.differ) << moves << " / " << passEnds;
        }
    }
}

TEST(CountWalkUse, BouncingPairIsCountedEveryTime)
{
    const auto use = CountWalkUse(ReadEdgeList({"2,1=10;", "1,2=5;", "2,12=1;"}));
    EXPECT_GT(use.timesTaken[1], 600u);
    EXPECT_EQ(use.timesTaken[1], use.timesTaken[0] + 1);
    EXPECT_EQ(use.timesTaken[2], 1u);
}

TEST(CountWalkUse, MovesWithinOnePassAreAllCounted)
{
    const auto use = CountWalkUse(ReadEdgeList({"1,2=5;", "2,3=-1", "3,12=2;"}));
    EXPECT_EQ(use.timesTaken[0], 1u);
    EXPECT_EQ(use.timesTaken[1], 1u);
    EXPECT_EQ(use.timesTaken[2], 1u);
}

struct RouteCase
{
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::uint8_t> route;
};

void PrintTo(const RouteCase& c, std::ostream* out)
{
    *out << c.name;
}

class CountWalkUseRoute : public ::testing::TestWithParam<RouteCase>
{
};

TEST_P(CountWalkUseRoute, ListsEveryNodeMovedOnto)
{
    EXPECT_EQ(CountWalkUse(ReadEdgeList(GetParam().lines)).route, GetParam().route);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountWalkUseRoute,
    ::testing::Values(
        RouteCase{"OneEdge", {"1,12=3;"}, {1, 12}},
        // 1 -> 2 -> 3 in the first pass (4 beats 5), 3 -> 12 in the second.
        RouteCase{"TwoMovesInOnePass", {"1,2=5;", "2,3=-1", "3,12=2;"}, {1, 2, 3, 12}},
        // The walk passes node 12 within a pass and leaves it again.
        RouteCase{"ThroughTwelveAndBack", {"1,12=5;", "12,10=-9", "10,12=1;"}, {1, 12, 10, 12}},
        // The loop is taken for 1 (Best is 10000), then 1 -> 12 beats it with 0.
        RouteCase{"TakenSelfLoopRepeatsItsNode", {"1,1=1;", "1,12=-1"}, {1, 1, 12}}),
    [](const auto& info) { return info.param.name; });

TEST(CountWalkUse, UntakenSelfLoopCountsOnlyBeforeTheLastMove)
{
    // 1 -> 2 for 5; the loop makes 2's distance 8 (not below Best 5); 2 -> 12 for -1.
    const auto before = CountWalkUse(ReadEdgeList({"1,2=5;", "2,2=3;", "2,12=-9"}));
    EXPECT_EQ(before.timesLooped[1], 1u);
    EXPECT_EQ(before.timesTaken[1], 0u);
    // 1 -> 2 -> 12 for 4; the loop on 12 comes after the last move and costs nothing.
    const auto after = CountWalkUse(ReadEdgeList({"1,2=5;", "2,12=-1", "12,12=3;"}));
    EXPECT_EQ(after.timesLooped[2], 0u);
    EXPECT_EQ(after.timesTaken[1], 1u);
}

// The cost is the sum of the weights moved along and of the self-loops examined but
// not taken on the way: every weight that went into the distance of node 12.
TEST(CountWalkUse, CountsAddUpToTheCostOnRandomTables)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> node(1, 12);
    std::uniform_int_distribution<int> weight(-9, 40);
    std::uniform_int_distribution<int> loopEvery(0, 6);
    int arrived = 0, looped = 0;
    for (int round = 0; round < 6000; ++round) {
        route::TEdgeTable edges{};
        for (auto& slot : edges) {
            slot = {node(random), node(random), weight(random)};
            if (loopEvery(random) == 0)
                slot.Target = slot.Source;
        }
        route::TRouteResult result;
        try {
            result = route::WalkRoute(edges);
        } catch (const route::RouteError&) {
            continue;
        }
        const auto use = CountWalkUse(edges);
        std::int64_t sum = 0;
        std::uint64_t moves = 0;
        for (std::size_t k = 0; k < edges.size(); ++k) {
            sum +=
                static_cast<std::int64_t>(use.timesTaken[k] + use.timesLooped[k]) * edges[k].Weight;
            moves += use.timesTaken[k];
            looped += use.timesLooped[k] > 0;
        }
        ASSERT_EQ(sum, result.Cost) << "round " << round;
        ASSERT_EQ(use.route.size(), moves + 1) << "round " << round;
        EXPECT_EQ(use.route.front(), 1);
        EXPECT_EQ(use.route.back(), 12);
        EXPECT_TRUE(use.stoodOn[12]);
        ++arrived;
    }
    EXPECT_GT(arrived, 100);
    EXPECT_GT(looped, 20);
}

} // namespace
