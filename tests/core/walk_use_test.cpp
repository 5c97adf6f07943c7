// Where the walk went, for drawing it: every move counted.
#include "route/route.h"

#include <gtest/gtest.h>

#include <random>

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

// Without self-loops the cost is the sum of the weights moved along.
TEST(CountWalkUse, CountsAddUpToTheCostOnRandomTables)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> node(1, 12);
    std::uniform_int_distribution<int> weight(-9, 40);
    int arrived = 0;
    for (int round = 0; round < 4000; ++round) {
        route::TEdgeTable edges{};
        for (auto& slot : edges) {
            slot = {node(random), node(random), weight(random)};
            if (slot.Source == slot.Target)
                slot = {};
        }
        route::TRouteResult result;
        try {
            result = route::WalkRoute(edges);
        } catch (const route::RouteError&) {
            continue;
        }
        const auto use = CountWalkUse(edges);
        std::int64_t sum = 0;
        for (std::size_t k = 0; k < edges.size(); ++k)
            sum += static_cast<std::int64_t>(use.timesTaken[k]) * edges[k].Weight;
        ASSERT_EQ(sum, result.Cost) << "round " << round;
        EXPECT_TRUE(use.stoodOn[12]);
        ++arrived;
    }
    EXPECT_GT(arrived, 100);
}

} // namespace
