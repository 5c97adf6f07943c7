#include "plain_walk.h"
#include "route/route.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

namespace {

using route::ReadEdgeList;
using route::RouteError;
using route::TEdgeTable;
using route::WalkRoute;

const std::string Unreachable = "Узел 12 недостижим из узла 1";
// The plain walk's word for a walk not arrived within its pass limit.
const std::string NotYet = "not within the pass limit";

// What a walk gives: the path text and cost, or the message of the RouteError it throws.
struct Outcome
{
    std::string path;
    std::int32_t cost = 0;
    std::string error;

    bool operator==(const Outcome& other) const
    {
        return path == other.path && cost == other.cost && error == other.error;
    }
};

std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    if (!o.error.empty())
        return out << "error \"" << o.error << "\"";
    return out << "path \"" << o.path << "\" cost " << o.cost;
}

Outcome route_(std::string path, std::int32_t cost)
{
    return {std::move(path), cost, {}};
}

Outcome error_(std::string message)
{
    return {{}, 0, std::move(message)};
}

Outcome walk(const TEdgeTable& edges)
{
    try {
        const auto result = WalkRoute(edges);
        return route_(result.PathText, result.Cost);
    } catch (const RouteError& error) {
        return error_(error.what());
    }
}

std::vector<std::string> chain(int from, int to, int weight)
{
    std::vector<std::string> lines;
    for (int node = from; node < to; ++node)
        lines.push_back(std::to_string(node) + "," + std::to_string(node + 1) + "=" +
                        std::to_string(weight) + ";");
    return lines;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct WalkCase
{
    const char* name;
    std::vector<std::string> lines;
    Outcome expected;
};

void PrintTo(const WalkCase& c, std::ostream* out)
{
    *out << c.name;
}

class WalkRouteOn : public ::testing::TestWithParam<WalkCase>
{
};

TEST_P(WalkRouteOn, GivesPathAndCostOrError)
{
    EXPECT_EQ(walk(ReadEdgeList(GetParam().lines)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    GreedyRule, WalkRouteOn,
    ::testing::Values(
        WalkCase{"FirstMoveEndsThePass", {"1,2=7;", "1,3=9;", "2,12=5;"}, route_("1 2 12", 12)},
        WalkCase{"FirstListedEdgeWinsOverCheaper",
                 {"1,3=9;", "1,2=7;", "3,12=1;", "2,12=1;"},
                 route_("1 3 12", 10)},
        WalkCase{"NegativeWeightMovesTwiceInOnePass",
                 {"1,2=5;", "2,3=-1", "3,12=2;"},
                 route_("1 3 12", 6)},
        WalkCase{"EdgeListedBeforeItsSourceIsReached",
                 {"10,11=15;", "1,10=9;", "11,12=1;"},
                 route_("1 10 11 12", 25)},
        WalkCase{"LongPathIsCutAtTwentyCharacters", chain(1, 12, 1),
                 route_("1 2 3 4 5 6 7 8 9 10", 11)},
        WalkCase{"OnePass", {"1,12=5"}, route_("1 12", 5)},
        WalkCase{"ZeroWeight", {"1,12=0;"}, route_("1 12", 0)},
        WalkCase{"SelfLoopRaisesDistanceWithoutMoving",
                 {"2,12=1;", "1,2=3;", "2,2=4;"},
                 route_("1 2 12", 8)},
        WalkCase{"ClassicExampleOneMovePerPass",
                 {"1,2=7;", "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;", "3,4=11;", "3,6=2;",
                  "4,5=6;", "5,12=9;", "6,5=9;"},
                 route_("1 2 3 4 5 12", 43)}),
    [](const auto& info) { return info.param.name; });

// Walks that go round before they arrive: their result must come out however long
// they take.
INSTANTIATE_TEST_SUITE_P(
    LateArrivals, WalkRouteOn,
    ::testing::Values(
        // Bounces between 1 and 2, 15 higher every round, until the way back to 1 costs
        // 10000 or more; more than a thousand passes.
        WalkCase{
            "BouncingPair", {"2,1=10;", "1,2=5;", "2,12=1;"}, route_("1 2 1 2 1 2 1 2 1 2 ", 9996)},
        // Climbs by one per round of nine passes: about 90 000 passes.
        WalkCase{"SlowNineNodeClimb",
                 chain(1, 9, 0) + std::vector<std::string>{"9,1=1;", "9,12=0;"},
                 route_("1 2 3 4 5 6 7 8 9 1 ", 9999)}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    NeverArrives, WalkRouteOn,
    ::testing::Values(
        WalkCase{"EmptyList", {}, error_(Unreachable)},
        WalkCase{"NodeWithoutOutgoingEdges", {"1,2=5;", "3,12=1;"}, error_(Unreachable)},
        WalkCase{"StuckNodeWithGrowingSelfLoop", {"1,2=5;", "2,2=3;"}, error_(Unreachable)},
        WalkCase{"ZeroWeightCycle", {"1,2=0;", "2,1=0;", "3,12=1;"}, error_(Unreachable)},
        // Where node 12 can be reached, the error says what the walk does instead.
        WalkCase{
            "NegativeCycle",
            {"1,2=-1", "2,1=-1", "2,12=5;"},
            error_("Обход не доходит до узла 12: он ходит по кругу 1 → 2 → 1 (сумма весов -2)")},
        WalkCase{"NegativeSelfLoop",
                 {"1,1=-1", "1,12=5;"},
                 error_("Обход не доходит до узла 12: он ходит по кругу 1 → 1 (сумма весов -1)")},
        WalkCase{
            "ZeroCycleBesideTheGoal",
            {"1,2=0;", "2,1=0;", "2,12=5;"},
            error_("Обход не доходит до узла 12: он ходит по кругу 1 → 2 → 1 (сумма весов 0)")},
        // The loop adds 1 a pass until its own sum reaches 10000; the edge to 12 never
        // beats it.
        WalkCase{"SelfLoopBeforeTheGoal",
                 {"1,1=1;", "1,12=99"},
                 error_("Обход останавливается в узле 1: ни одна ветвь из него не даёт суммы "
                        "меньше 10000")},
        WalkCase{"DeadEndBesideTheGoal",
                 {"1,2=1;", "1,3=5;", "3,12=1;"},
                 error_("Обход останавливается в узле 2: из него не выходит ни одной ветви")},
        // Onto 12 and off it again within the first pass.
        WalkCase{"ThroughTheGoalMidPass",
                 {"1,12=5;", "12, 2=-9"},
                 error_("Обход проходит через узел 12 посреди прохода, но останавливается в узле "
                        "2: из него не выходит ни одной ветви")},
        WalkCase{
            "GoalOnlyFromAnUnreachedNode", {"1,2=1;", "2,1=1;", "3,12=1;"}, error_(Unreachable)},
        // Round and round near 10000: the pass that cannot take the first edge takes a
        // cheaper second one, and the walk falls back into the same states.
        WalkCase{"CycleAboveTheAnchoredRange",
                 {"1,2=9;", "1,3=-9", "2,1=1;", "3,1=5;"},
                 error_(Unreachable)}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    NodeOutOfRange, WalkRouteOn,
    ::testing::Values(
        WalkCase{"ExaminedTargetAboveTwelve",
                 {"1,2=5;", "2,13=1;"},
                 error_("Строка 2: узел 13 вне диапазона от 1 до 12")},
        WalkCase{"MissingTargetReadsAsZero",
                 {"1,2"},
                 error_("Строка 1: узел 0 вне диапазона от 1 до 12")},
        WalkCase{"NegativeTarget",
                 {"1,2=4;", "2,-5=3;"},
                 error_("Строка 2: узел -5 вне диапазона от 1 до 12")},
        WalkCase{"ExaminedEvenWhenNotTaken", {"1,2=5;", "1,13=9;", "2,12=1;"}, route_("1 2 12", 6)},
        WalkCase{"NeverExaminedStaysHarmless", {"7,13=1;", "1,12=5;"}, route_("1 12", 5)}),
    [](const auto& info) { return info.param.name; });

TEST(WalkRoute, ExaminedOutOfRangeBeforeTakingIsAnError)
{
    EXPECT_EQ(walk(ReadEdgeList({"1,13=9;", "1,2=5;", "2,12=1;"})),
              error_("Строка 1: узел 13 вне диапазона от 1 до 12"));
}

// Weights are what two characters can hold. Far larger ones are refused: with them a
// walk can wander for billions of passes before its states repeat.
TEST(WalkRoute, RefusesWeightsBeyondTwoCharacters)
{
    const std::int32_t accepted[] = {-99, -9, 0, 99};
    const std::int32_t refused[] = {-100, 100, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max()};
    for (const std::int32_t weight : accepted) {
        TEdgeTable edges{};
        edges[3] = {1, 12, weight};
        EXPECT_EQ(walk(edges), route_("1 12", weight)) << weight;
    }
    for (const std::int32_t weight : refused) {
        TEdgeTable edges{};
        edges[0] = {1, 12, 5};
        edges[24] = {7, 8, weight}; // never examined, still refused
        EXPECT_THROW(WalkRoute(edges), std::invalid_argument) << weight;
    }
}

Outcome plainWalk(const TEdgeTable& edges, std::uint64_t passLimit)
{
    try {
        const auto plain = route::testing::WalkRoutePlain(edges, passLimit);
        return plain ? route_(plain->result.PathText, plain->result.Cost) : error_(NotYet);
    } catch (const RouteError& error) {
        return error_(error.what());
    }
}

// The walk with its shortcuts must agree with the walk run pass by pass on any table.
// Random tables over a few nodes give plenty of cycles, climbs and dead ends.
TEST(WalkRoute, AgreesWithThePlainWalkOnRandomTables)
{
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> nodeCount(2, 12);
    std::uniform_int_distribution<int> used(1, 25);
    std::discrete_distribution<int> weightKind({6, 3, 1});

    int arrived = 0;
    for (int round = 0; round < 1500; ++round) {
        const int nodes = nodeCount(random);
        std::uniform_int_distribution<int> node(1, nodes);
        std::uniform_int_distribution<int> smallWeight(-9, 9);
        std::uniform_int_distribution<int> anyWeight(-9, 99);
        TEdgeTable edges{};
        for (int k = used(random); k-- > 0;) {
            auto& edge = edges[std::uniform_int_distribution<int>(0, 24)(random)];
            const int target = node(random);
            edge = {node(random), target == nodes ? 12 : target,
                    weightKind(random) == 0 ? smallWeight(random) : anyWeight(random)};
        }

        const Outcome fast = walk(edges);
        // Most walks that arrive do so within a few thousand passes; only a walk the fast
        // one says arrives is worth following much further.
        const Outcome plain = plainWalk(edges, fast.error.empty() ? 5'000'000 : 20'000);
        // The sentence for a walk that never arrives is checked against the walk's own
        // trace elsewhere; here only that the plain walk has not arrived either.
        if (plain.error == NotYet)
            ASSERT_FALSE(fast.error.empty() || fast.error.rfind("Строка ", 0) == 0)
                << "round " << round << ": " << fast;
        else
            ASSERT_EQ(fast, plain) << "round " << round;
        arrived += fast.error.empty();
    }
    // The table generator must keep producing walks that arrive, or the check is hollow.
    EXPECT_GT(arrived, 100) << arrived;
}

} // namespace
